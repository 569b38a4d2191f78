// The preparation step shared by every model: attribute tables, size checks with
// their range messages, and the model's derived sizes and parameters.
#include <cstring>

#include "frame/host_services.h"
#include "frame/model_records.h"

namespace vdi {

// Attribute i fills three consecutive slots of each array, starting at 3 * i. For example,
// attribute 2 writes positions 6 to 8 of both arrays. Both arrays must therefore hold 3 *
// nAttributes elements.
void copyAttributeTables(const ModelDescription& model, int64_t* intPars, double* realPars) {
  for (int64_t i = 0; i < model.nAttributes; ++i) {
    const Attribute& a = model.attributes[i];
    // The first integer of each triple is always 1, whatever the attribute says.
    intPars[3 * i] = 1;
    intPars[3 * i + 1] = a.lowerKind;
    intPars[3 * i + 2] = a.upperKind;
    realPars[3 * i] = a.start;
    realPars[3 * i + 1] = a.lower;
    realPars[3 * i + 2] = a.upper;
  }
}

// For the first literal "The value nLeak=" (16 characters) and the value -5, the digits "-5" land
// in columns 36 and 37, and the second literal starts at column 38.
void buildRangeMessage(char* buffer, const char* firstLiteral, int64_t value,
                       const char* secondLiteral) {
  // Filling with blanks first leaves a complete 400-column text, with blanks between the parts and
  // after them.
  std::memset(buffer, ' ', kRangeMessageLength);
  int column = 0;
  for (const char* p = firstLiteral; *p != '\0' && column < kRangeMessageLength; ++p) {
    buffer[column++] = *p;
  }
  char digits[20];
  int n = formatDecimal(value, digits);
  // Right-justified in a field of 22 columns (the field never overflows: at most 20).
  int fieldEnd = column + kRangeValueWidth;
  for (int i = 0; i < n; ++i) {
    int at = fieldEnd - n + i;
    // This test matters only when the first literal reaches near column 400.
    if (at >= 0 && at < kRangeMessageLength) buffer[at] = digits[i];
  }
  // The column jumps to the field end even if the first literal was cut short. A first literal
  // that fills the buffer therefore leaves the second literal out.
  column = fieldEnd;
  for (const char* p = secondLiteral; *p != '\0' && column < kRangeMessageLength; ++p) {
    buffer[column++] = *p;
  }
}

void reportRangeMessage(char* buffer, const char* firstLiteral, int64_t value,
                        const char* secondLiteral) {
  buildRangeMessage(buffer, firstLiteral, value, secondLiteral);
  // All 400 columns are reported, trailing blanks included.
  hostZepError(buffer, kRangeMessageLength);
}

void reportFixedMessage(const char* text) {
  // The length comes from strlen, so the text must be NUL-terminated.
  hostZepError(text, static_cast<int64_t>(std::strlen(text)));
}

void runPreparation(const ModelDescription& model, const int64_t* prepMode, int64_t* intPars,
                    double* realPars) {
  const int64_t mode = *prepMode;
  if (mode == 0 || mode == 3) {
    copyAttributeTables(model, intPars, realPars);
    return;
  }
  for (int64_t c = 0; c < model.nSizeChecks; ++c) {
    const SizeCheck& check = model.sizeChecks[c];
    // The position is 1-based, hence the - 1. After a report returns, the remaining checks and the
    // derive step still run.
    const int64_t value = intPars[check.position - 1];
    if (value < check.minimum || value > check.maximum) {
      reportRangeMessage(model.messageBuffer, check.firstLiteral, value, check.secondLiteral);
    }
  }
  // Only mode 1 or mode 2 derives. Any other mode, negative or above 3, runs the checks alone.
  if (mode == 1 && model.deriveSizes != nullptr) model.deriveSizes(intPars);
  if (mode == 2 && model.deriveRealPars != nullptr) model.deriveRealPars(intPars, realPars);
}

}  // namespace vdi
