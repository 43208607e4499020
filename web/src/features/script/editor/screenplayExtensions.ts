// The editor's extensions, in the order that gives the screenplay keys precedence over the base
// kit's, ending with the binding to the shared document and the collaborators' carets.
import type { AnyExtension } from "@tiptap/core";
import Collaboration from "@tiptap/extension-collaboration";
import CollaborationCaret from "@tiptap/extension-collaboration-caret";
import Underline from "@tiptap/extension-underline";
import StarterKit from "@tiptap/starter-kit";
import type { Awareness } from "y-protocols/awareness";
import type * as Y from "yjs";

import { screenplayCharacterAutocomplete, screenplaySceneHeadingAutocomplete } from "./autocomplete/screenplayAutocomplete";
import { screenplayInputRules } from "./keys/screenplayInputRules";
import { screenplayKeyboardMap } from "./keys/screenplayKeyboardMap";
import { screenplayPlainTextPaste } from "./keys/screenplayPlainTextPaste";
import { pageBreakSpacers } from "./pageLayout/pageBreakSpacers";
import { screenplaySceneNumberDecoration } from "./pageLayout/sceneNumberDecoration";
import { InlineNote } from "./schema/inlineNote";
import { screenplayPlaceholders } from "./schema/placeholders";
import { SCREENPLAY_NODES } from "./schema/screenplayNodes";
import { renderCollaboratorCaret } from "./collaboratorCaret";
import type { EditorUser } from "./scriptDocSource";
import { blockContextMenu } from "./tools/blockContextMenu";
import { blockDragHandle } from "./tools/blockDragHandle";
import { blockTypeIndicator } from "./tools/blockTypeIndicator";
import { screenplayDualDialogue } from "./tools/dualDialogue";

export const SCREENPLAY_FIELD = "screenplay";

export interface ScreenplayExtensionOptions {
  doc: Y.Doc;
  awareness: Awareness | null;
  user: EditorUser | null;
}

// The toolkit's base kit as the screenplay uses it: the document, text, links and cursors.
export const screenplayBaseKit = StarterKit.configure({
  heading: false,
  bulletList: false,
  orderedList: false,
  listItem: false,
  listKeymap: false,
  blockquote: false,
  codeBlock: false,
  horizontalRule: false,
  code: false,
  strike: false,
  underline: false,
  undoRedo: false,
  paragraph: false,
  // A break inside a block has no form in the script's text, which would drop it on saving.
  hardBreak: false,
  link: { openOnClick: false },
  trailingNode: { node: "sceneHeading", notAfter: ["sceneHeading"] },
});

export function screenplayExtensions({ doc, awareness, user }: ScreenplayExtensionOptions): AnyExtension[] {
  const extensions: AnyExtension[] = [
    screenplayBaseKit,
    ...SCREENPLAY_NODES,
    Underline,
    InlineNote,
    screenplayPlaceholders,
    screenplayKeyboardMap,
    screenplayInputRules,
    screenplayPlainTextPaste,
    screenplayCharacterAutocomplete,
    screenplaySceneHeadingAutocomplete,
    screenplayDualDialogue,
    blockTypeIndicator,
    blockContextMenu,
    blockDragHandle,
    pageBreakSpacers,
    screenplaySceneNumberDecoration,
    Collaboration.configure({ document: doc, field: SCREENPLAY_FIELD }),
  ];
  if (awareness && user) {
    extensions.push(
      CollaborationCaret.configure({
        provider: { awareness },
        user: { id: user.id, name: user.name, color: user.color },
        render: (peer) => renderCollaboratorCaret(peer, user.id),
      }),
    );
  }
  return extensions;
}
