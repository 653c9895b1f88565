#include "mainwindow/character_limit.h"

#include <QLineEdit>
#include <QValidator>

namespace zubrak {
namespace {

class CharacterLimit : public QValidator {
 public:
  CharacterLimit(int characters, QObject* parent) : QValidator(parent), limit_(characters) {}

  int limit() const { return limit_; }

  // The box validates every change with the cursor just after what was put in:
  // the characters over the limit are taken off there.
  State validate(QString& input, int& pos) const override {
    qsizetype excess = input.toUcs4().size() - limit_;
    if (excess <= 0) return Acceptable;
    int cut = pos;
    while (excess > 0 && cut > 0) {
      const bool pair = cut >= 2 && input.at(cut - 1).isLowSurrogate() && input.at(cut - 2).isHighSurrogate();
      cut -= pair ? 2 : 1;
      --excess;
    }
    if (excess > 0) return Invalid;
    input.remove(cut, pos - cut);
    pos = cut;
    return Acceptable;
  }

 private:
  int limit_;
};

}  // namespace

void setCharacterLimit(QLineEdit* box, int characters) {
  // A character takes at most two UTF-16 units: the box's own limit never cuts first.
  box->setMaxLength(2 * characters);
  box->setValidator(new CharacterLimit(characters, box));
}

int characterLimit(const QLineEdit* box) {
  const auto* limit = dynamic_cast<const CharacterLimit*>(box->validator());
  return limit ? limit->limit() : 0;
}

}  // namespace zubrak
