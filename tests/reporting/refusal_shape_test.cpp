/*
 * Checks the masking of a refused line: words of the site's vocabulary stay, numbers become N,
 * bracketed cards become [cards] and the rest becomes <?>. Each line runs through the PokerStars
 * and PartyPoker vocabularies, so the same text can give two shapes.
 */
#include "reporting/refusal_shape.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/utf8.h"
#include "hands/hand_history_keywords.h"

namespace tarvo {
namespace {

struct ShapeCase {
  std::string line;
  std::string pokerstars;
  std::string partypoker;
};

TEST(RefusalShape, KeepsTheSitesWordsAndMasksTheRest) {
  // Neighbouring masked words join into one <?>. A bracket left open still masks as cards, but
  // "[b]x" does not, because text follows directly. A number with a broken byte, "3\xFF", is
  // masked whole instead of becoming N.
  const std::vector<ShapeCase> cases = {
      {"Seat 3: Ann Lee (1500 in chips) [Ah Kd]", "Seat N: <?> (N in chips) [cards]",
       "<?> N: <?> (N <?> [cards]"},
      {"Dealt to Ann [Ah Kd", "Dealt to <?> [cards]", "<?> [cards]"},
      {"Ann, Bob and Cy Dee: folds", "<?>, <?> and <?>: folds", "<?>, <?>: <?>"},
      {"#12: x", "<?>: <?>", "<?>: <?>"},
      {"Hold'em No Limit ($0.01/$0.02)", "Hold'em No Limit <?>", "<?>"},
      {"Total pot 1.50 | Rake 0", "Total pot N.N <?> Rake N", "<?> N.N <?> N"},
      {"  Board\t[2c 3d]  ", "Board [cards]", "<?> [cards]"},
      {"[a] [b]x", "[cards] <?>", "[cards] <?>"},
      {"Seat\xEE\x80\x80", "Seat", "<?>"},
      {"''", "''", "''"},
      {"bets 3\xFF", "bets <?>", "<?>"},
      {"", "", ""},
  };
  for (const ShapeCase& c : cases) {
    EXPECT_EQ(refusal_shape(c.line, pokerstars_keyword_vocabulary()), c.pokerstars) << c.line;
    EXPECT_EQ(refusal_shape(c.line, partypoker_keyword_vocabulary()), c.partypoker) << c.line;
  }
}

TEST(RefusalShape, SignsOfTheVocabularyOutsideTheSixMarksAreNotKept) {
  // "-" and "*" are signs of the PokerStars texts, but a shape keeps only "/,.:()".
  EXPECT_EQ(refusal_shape("*** HOLE CARDS ***", pokerstars_keyword_vocabulary()),
            "<?> HOLE CARDS <?>");
  // The hyphen makes this one unknown word, so the 6 does not show as N.
  EXPECT_EQ(refusal_shape("6-max", pokerstars_keyword_vocabulary()), "<?>");
}

TEST(RefusalShape, OutputIsValidUtf8) {
  // Cut-off sequences and a lone 0xFF, inside and outside brackets.
  for (std::string line : {std::string("\xC3"), std::string("[\xFF]"), std::string("a\xE2\x80"),
                           std::string("\xEE\x80\x80\xEE\x80")}) {
    EXPECT_TRUE(is_valid_utf8(refusal_shape(line, pokerstars_keyword_vocabulary()))) << line;
  }
}

}  // namespace
}  // namespace tarvo
