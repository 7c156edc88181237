// Inserting a subview only when it came out usable.
#pragma once
#include "tv/commands.h"
#include "tv/group.h"

// Inserts view into owner when view->Valid(cmValid) agrees and returns it;
// otherwise destroys it and returns null.
template <class View>
View* InsertValid(TGroup& owner, View* view) {
  if (!view->Valid(cmValid)) {
    delete view;
    return nullptr;
  }
  owner.Insert(view);
  return view;
}
