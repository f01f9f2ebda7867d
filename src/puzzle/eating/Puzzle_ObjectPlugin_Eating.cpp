/*
 * Runs an eater's bites in a loop. While the eater is active and idle, OnFrame has SetBite look
 * for food in the sensor; Bite then plays an eat animation, and its completion takes the bite and
 * tries for the next one at once. _curTag is the record in use for the current bite, and _isEating
 * keeps OnFrame from starting another meanwhile. EndBite clears both, whether or not the food was
 * bitten.
 */
#include "puzzle/eating/Puzzle_ObjectPlugin_Eating.h"

#include "platform/content/ContentCheck.h"
#include "platform/reflect/Type.h"
#include "puzzle/Puzzle_Object.h"

namespace hayloft {

void Puzzle_ObjectPlugin_Eating::Describe(Type<Puzzle_ObjectPlugin_Eating>& type) {
    type.Field("_pluginCollision", &Puzzle_ObjectPlugin_Eating::_pluginCollision).OrOwn().Required();
    type.Field("_eatingTags", &Puzzle_ObjectPlugin_Eating::_eatingTags).Required();
}

void Puzzle_ObjectPlugin_Eating::CheckOwner(const Puzzle_Object& owner, ContentCheck& check) const {
    const auto* puppet = owner.GetPlugin<Puzzle_ObjectPlugin_SkeletonAnim>();
    for (const Puzzle_ObjectPlugin_EatingTag& tag : _eatingTags) {
        for (const std::string& key : tag._animsEatKey) {
            // The bite is taken when the eat animation completes, so an eat key has to stand for
            // animations that play once.
            check.Require(
                puppet && puppet->PlaysOnce(key), "_plugins",
                fmt::format("an eater needs animations of its own, that do not loop, for the key \"{}\"", key));
        }
    }
}

void Puzzle_ObjectPlugin_Eating::init() {
    for (const Puzzle_ObjectPlugin_EatingTag& record : _eatingTags) {
        for (const std::string& tag : record._tags) {
            // A tag named by two records is listed once here, and GetEaterTag gives it to the
            // first of them.
            if (std::ranges::count(_tagsStr, tag) == 0) _tagsStr.push_back(tag);
        }
    }
    SetActive(false);
}

Puzzle_ObjectPlugin_SkeletonAnim& Puzzle_ObjectPlugin_Eating::Puppet() const {
    return *_puzzleObject->PluginSkeleton();
}

void Puzzle_ObjectPlugin_Eating::SetActive(bool flag) {
    _isEating = false;
    _isActive = flag;
}

void Puzzle_ObjectPlugin_Eating::OnFrame() {
    // Another play has taken the puppet over, so the bite's completion will never come.
    if (_curTag && !Puppet().IsPlayingFor(this)) EndBite(nullptr);
    // This also runs in the frame in which EndBite has just freed the eater, so a lost bite can be
    // followed by a new one without delay.
    if (_puzzleObject && _isActive && !_isEating) SetBite();
}

Puzzle_EatingPiece* Puzzle_ObjectPlugin_Eating::CheckBite() const {
    for (const Puzzle_ObjectCollider* marker : _pluginCollision->GetTags(_tagsStr)) {
        // A marker may have a fitting tag but no piece; the search then goes on to the next one.
        if (auto* piece = marker->GetComponent<Puzzle_EatingPiece>()) return piece;
    }
    return nullptr;
}

bool Puzzle_ObjectPlugin_Eating::SetBite() {
    _piece = CheckBite();
    if (!_piece) return false;
    OnPluginEating_BiteStart(_piece);
    Bite();
    return true;
}

Puzzle_ObjectPlugin_EatingTag* Puzzle_ObjectPlugin_Eating::GetEaterTag(std::string_view pieceTag) {
    for (Puzzle_ObjectPlugin_EatingTag& record : _eatingTags) {
        if (std::ranges::count(record._tags, pieceTag) > 0) return &record;
    }
    return nullptr;
}

void Puzzle_ObjectPlugin_Eating::Bite() {
    _curTag = GetEaterTag(_piece->Tag());
    if (!_curTag) return;
    _isEating = true;
    if (_curTag->_isTouchableLock) _puzzleObject->SetTouchable(false);
    Puppet().Play({this, &Puzzle_ObjectPlugin_Eating::OnEating_Start},
                  {this, &Puzzle_ObjectPlugin_Eating::OnEating_Complete}, {_curTag->GetAnimEatKey()});
}

void Puzzle_ObjectPlugin_Eating::OnEating_Complete() {
    // Completions that arrive after the bite has ended, or that belong to a key other than this
    // record's eat keys, do not count.
    if (!_curTag || std::ranges::count(_curTag->_animsEatKey, Puppet().GetCompleteKey()) == 0) return;
    // EndBite clears _curTag, but the record itself stays in _eatingTags and is needed below for
    // its complete key.
    Puzzle_ObjectPlugin_EatingTag& meal = *_curTag;
    // The food may have been dragged off during the animation. If A entered before B, then left
    // and came back, CheckBite now gives B: A is not bitten, and SetBite goes on with B.
    const bool isBitten = _piece && CheckBite() == _piece;
    if (isBitten) _piece->SetDecrease();
    // This must come before SetBite, which fills _curTag and _piece anew for the next bite.
    EndBite(isBitten ? _piece.Get() : nullptr);

    if (SetBite()) return;
    // Only when no more food is in the sensor does the meal end with its complete animation. After
    // a miss the eater goes to idle, unless something else is using the puppet by now.
    if (isBitten) {
        Puppet().Play({meal.GetAnimCompleteKey(), "idle"});
    } else if (Puppet().IsPlayingFor(this)) {
        Puppet().Play({"idle"});
    }
}

void Puzzle_ObjectPlugin_Eating::EndBite(Puzzle_EatingPiece* bitten) {
    _isEating = false;
    // _curTag must be set here, which both callers have tested. The lock is lifted under the same
    // flag by which Bite set it.
    if (std::exchange(_curTag, nullptr)->_isTouchableLock) _puzzleObject->SetTouchable(true);
    OnPluginEating_BiteComplete(bitten);
    _piece = nullptr;
}

}  // namespace hayloft
