/*
 * Keeps the name field of a file dialog in step with its list: each cmFileFocused broadcast
 * replaces Data with the result of FocusedText.
 */
#include "tv/file_input_line.h"

#include "tv/file_dialog.h"
#include "tv/search_rec.h"

TFileInputLine::TFileInputLine(const TRect& bounds, int maxLen) : TInputLine(bounds, maxLen) {
  EventMask |= evBroadcast;
}

std::string TFileInputLine::OwnerWildCard() const {
  auto* dialog = dynamic_cast<TFileDialog*>(Owner);
  return dialog != nullptr ? dialog->WildCard : "*";
}

std::string TFileInputLine::FocusedText(const TSearchRec* rec) {
  if (rec == nullptr) return OwnerWildCard();
  return rec->IsDirectory() ? rec->Name + "/" + OwnerWildCard() : rec->Name;
}

void TFileInputLine::HandleEvent(TEvent& event) {
  TInputLine::HandleEvent(event);
  // A selected field is left alone, so a broadcast does not overwrite what is being typed.
  if (event.what == evBroadcast && event.message.command == cmFileFocused &&
      !(State & sfSelected)) {
    Data = FocusedText(static_cast<const TSearchRec*>(event.message.infoPtr));
    // Data is assigned directly here, so the length limit has to be applied by hand.
    if (static_cast<int>(Data.size()) > MaxLen) Data.resize(static_cast<std::size_t>(MaxLen));
    SelectAll(false);
    DrawView();
  }
}
