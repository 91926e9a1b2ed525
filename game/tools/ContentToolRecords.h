#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Resources.h"

namespace Glyphor {

/// A second pack JSON for an experiment; nothing reads it.
struct PackInfoABTesting {
    std::optional<engine::TextAsset> packInfos_B;
};

/// A quiz question with four answers; nothing reads these.
struct QuizzQuestion {
    std::string Question;
    std::string AnswerA;
    std::string AnswerB;
    std::string AnswerC;
    std::string AnswerD;

    QuizzQuestion() = default;
    QuizzQuestion(std::string question, std::string a, std::string b, std::string c, std::string d)
        : Question(std::move(question)), AnswerA(std::move(a)), AnswerB(std::move(b)), AnswerC(std::move(c)),
          AnswerD(std::move(d)) {}
};

struct QuizzQuestions {
    std::vector<QuizzQuestion> Questions;
};

}  // namespace Glyphor
