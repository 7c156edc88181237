/*
 * Answers commands from a fixed table: AnswerMmc looks up the name, runs its handler and frames
 * the lines that come back. Handlers build only the body and report wrong parameters with nullopt,
 * which turns into an unframed message. The data is fixed or worked out from the parameters; only
 * the exchange name, the time and the job number come from the context, so equal input gives equal
 * text.
 */
#include "answers.h"

#include <cstdio>

namespace s12sim {
namespace {

// ExchangeData states the same 300 as literal text, so the two must be changed together.
constexpr std::size_t kTrunkCount = 300;

using Body = std::optional<std::vector<std::string>>;  // nullopt: parameter error
using Handler = Body (*)(const ParsedCommand&, const AnswerContext&);

struct MmcEntry {
  const char* Name;
  Handler Answer;
};

// Output longer than 159 characters is cut: snprintf returns the length it wanted to write, not
// the length that fitted, so the result must be limited to the buffer. A negative return gives an
// empty string.
std::string Format(const char* format, auto... values) {
  char buffer[160];
  const int length = std::snprintf(buffer, sizeof buffer, format, values...);
  if (length < 0) return "";
  return std::string(buffer, static_cast<std::size_t>(length) < sizeof buffer
                                 ? static_cast<std::size_t>(length)
                                 : sizeof buffer - 1);
}

std::string DateText(const std::tm& t) {
  // A tm counts years from 1900 and months from 0, hence the two offsets.
  return Format("%04d-%02d-%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
}

std::string TimeText(const std::tm& t) {
  return Format("%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
}

bool AllDigits(const std::string& text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  // The loop passes an empty text, so it has to be refused here.
  return !text.empty();
}

// The subscriber's data is made up from the digits of the number, so the
// same number always shows the same data.
Body SubscriberData(const ParsedCommand& command, const AnswerContext&) {
  const std::optional<std::string> dn = ParamValue(command, "DN");
  // Three to eight digits are accepted. Eight nines give a sum of 8647200, so the meter count's
  // sum * 37 still fits in 32 bits.
  if (!dn || !AllDigits(*dn) || dn->size() < 3 || dn->size() > 8) return std::nullopt;
  unsigned sum = 0;
  // For 4711 the sum runs 4, 35, 246, 1723, which gives equipment number 12-03-27, category
  // OPERATOR, state LOCKED OUT and meter count 0063751.
  for (char c : *dn) sum = sum * 7 + static_cast<unsigned>(c - '0');
  static const char* const kStates[] = {"IDLE", "BUSY", "LOCKED OUT", "PARKED"};
  static const char* const kCategories[] = {"ORDINARY", "PAYPHONE", "PBX LINE", "OPERATOR"};
  return std::vector<std::string>{
      "DN            : " + *dn,
      Format("EQUIPMENT NO  : ASM %02u-%02u-%02u", sum % 16 + 1, sum / 16 % 8, sum % 32),
      std::string("CATEGORY      : ") + kCategories[sum % 4],
      std::string("LINE STATE    : ") + kStates[sum / 4 % 4],
      "CLASS OF SERV.: NATIONAL",
      "FACILITIES    : CLIP, CALL WAITING, CFU INACTIVE",
      Format("METER COUNT   : %07u", sum * 37 % 10000000),
  };
}

// The alarm times are fixed and only the date follows the context, so an alarm can show a time
// later than the one in the header.
Body Alarms(const ParsedCommand&, const AnswerContext& context) {
  const std::string date = DateText(context.Time);
  return std::vector<std::string>{
      "NO.  CLASS  DATE        TIME      UNIT          TEXT",
      "0012 MAJOR  " + date + "  03:14:07  ASM 04-01     PCM LINK LOSS OF SIGNAL",
      "0013 MINOR  " + date + "  05:52:40  TTM 01-02     TONE GENERATOR DEGRADED",
      "0017 MINOR  " + date + "  08:09:11  CCSM 02       SIGNALLING LINK CONGESTION",
      "0021 WARN   " + date + "  10:30:00  DISK 0        FILE SPACE ABOVE 80 PERCENT",
      "4 ALARMS ACTIVE",
  };
}

Body DateTime(const ParsedCommand&, const AnswerContext& context) {
  static const char* const kDays[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
  // A weekday outside 0 to 6 is shown as SUN instead of reading past the table.
  const int day = context.Time.tm_wday >= 0 && context.Time.tm_wday < 7 ? context.Time.tm_wday : 0;
  return std::vector<std::string>{
      "DATE          : " + DateText(context.Time),
      "TIME          : " + TimeText(context.Time),
      std::string("DAY OF WEEK   : ") + kDays[day],
      "CLOCK SOURCE  : NETWORK SYNC",
  };
}

Body ExchangeData(const ParsedCommand&, const AnswerContext& context) {
  return std::vector<std::string>{
      "EXCHANGE NAME : " + context.ExchangeName, "EXCHANGE TYPE : S12 LOCAL/TRANSIT",
      "SOFTWARE REL. : 7.2.4 PATCH 13",          "SUBSCRIBERS   : 12480 CONNECTED, 14000 EQUIPPED",
      "TRUNKS        : 300 IN SERVICE",          "PROCESSOR LOAD: 23 PERCENT",
  };
}

Body TrunkList(const ParsedCommand&, const AnswerContext&) {
  static const char* const kStates[] = {"IDLE", "BUSY", "IDLE", "BLOCKED", "IDLE"};
  std::vector<std::string> body{"TRUNK     ROUTE     DIRECTION  SIGNALLING  STATE"};
  for (std::size_t i = 0; i < kTrunkCount; ++i) {
    // Thirty trunks share a group and a route: i = 0 gives 001-01 on RT0100, and i = 299 gives
    // 010-30 on RT0109, OUTGOING, R2 MFC, IDLE.
    body.push_back(Format("%03zu-%02zu    RT%04zu    %-9s  %-10s  %s", i / 30 + 1, i % 30 + 1,
                          100 + i / 30, i % 2 == 0 ? "BOTHWAY" : "OUTGOING",
                          i < 150 ? "CCITT NO.7" : "R2 MFC", kStates[i % 5]));
  }
  body.push_back(Format("%zu TRUNKS LISTED", kTrunkCount));
  return body;
}

Body Help(const ParsedCommand&, const AnswerContext&) {
  // The names are fetched through MmcNames because kMmcs, which points to this function, can only
  // be defined after it.
  std::vector<std::string> body = MmcNames();
  // These words have no entry in kMmcs, so AnswerMmc returns nullopt for them and its caller has
  // to deal with them.
  for (const char* trigger : {"MM", "BREAK", "ENQ", "VT100", "STREAM:LINES=n", "CAN", "PROMPT"}) {
    body.emplace_back(trigger);
  }
  return body;
}

// The order here is the order in which HELP lists the names. Names must be in upper case, since
// ParseCommand upper-cases the input and the comparison is exact.
constexpr MmcEntry kMmcs[] = {
    {"DISPLAY-SUBSCR", SubscriberData}, {"DISPLAY-ALARM", Alarms},
    {"DISPLAY-DATE-TIME", DateTime},    {"DISPLAY-EXCH-DATA", ExchangeData},
    {"DISPLAY-TRUNK-LIST", TrunkList},  {"HELP", Help},
};

}  // namespace

std::string MessageText(const std::string& text) { return "\r\n" + text + "\r\n"; }

std::string FramedAnswer(const AnswerContext& context, const std::string& name,
                         const std::vector<std::string>& body) {
  std::string text = "\r\n";
  // The name is padded or cut to exactly 18 characters so that the date stays in its column. Job
  // numbers wrap to four digits: 10000 is shown as 0000.
  text += Format("%-18.18s %s  %s  JOB %04u\r\n", context.ExchangeName.c_str(),
                 DateText(context.Time).c_str(), TimeText(context.Time).c_str(),
                 context.JobNumber % 10000);
  text += name + "\r\n\r\n";
  for (const std::string& line : body) text += line + "\r\n";
  text += "\r\nEND OF OUTPUT\r\n";
  return text;
}

std::optional<std::string> AnswerMmc(const ParsedCommand& command, const AnswerContext& context) {
  for (const MmcEntry& entry : kMmcs) {
    if (command.Name != entry.Name) continue;
    // A malformed command never reaches its handler, so even HELP, which ignores its parameters,
    // answers "HELP:X" with the error.
    const Body body = command.Malformed ? std::nullopt : entry.Answer(command, context);
    if (!body) return MessageText("PARAMETER ERROR");
    return FramedAnswer(context, entry.Name, *body);
  }
  return std::nullopt;
}

std::vector<std::string> MmcNames() {
  std::vector<std::string> names;
  for (const MmcEntry& entry : kMmcs) names.emplace_back(entry.Name);
  return names;
}

}  // namespace s12sim
