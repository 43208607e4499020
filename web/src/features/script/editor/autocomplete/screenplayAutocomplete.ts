// The editor's two autocomplete menus: character names and cue extensions, scene-heading parts.
import { Extension } from "@tiptap/core";

import { characterMenu } from "./characterSource";
import { createAutocompletePlugin } from "./createAutocompletePlugin";
import { sceneHeadingMenu } from "./sceneHeadingSource";

export const screenplayCharacterAutocomplete = Extension.create({
  name: "screenplayCharacterAutocomplete",
  priority: 1100,
  addProseMirrorPlugins: () => [createAutocompletePlugin("screenplay-character-autocomplete", "character", characterMenu)],
});

export const screenplaySceneHeadingAutocomplete = Extension.create({
  name: "screenplaySceneHeadingAutocomplete",
  priority: 1100,
  addProseMirrorPlugins: () => [createAutocompletePlugin("screenplay-scene-heading-autocomplete", "sceneHeading", sceneHeadingMenu)],
});
