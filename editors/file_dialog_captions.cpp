/*
 * Holds the starting captions, each padded with blanks to seven visible characters.
 */
#include "editors/file_dialog_captions.h"

std::string OkCaption = "O~K~     ";
std::string OpenCaption = "~O~pen   ";
std::string CancelCaption = "~C~ancel ";
std::string EraseCaption = "~E~rase  ";
std::string ReplaceCaption = "~R~eplace";
std::string HelpCaption = "~H~elp   ";
