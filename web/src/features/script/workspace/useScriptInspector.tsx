// The inspector drawer's content and the way into it from the editor: a comment started on a
// block opens the inspector on its Comments tab with that element and the selected text.
import { useCallback, useMemo, useState, type RefObject } from "react";

import { ScriptContextPanel, type ContextTab } from "../context/ScriptContextPanel";
import type { ScreenplayEditorHandle } from "../editor/ScreenplayEditor";
import { elementIndexOfBlock, elementText } from "../model/elementIndex";

export interface ScriptInspectorOptions {
  editor: RefObject<ScreenplayEditorHandle | null>;
  scriptId: string | null;
  projectId: string | null;
  canEdit: boolean;
  phone: boolean;
  /** The texts of the editor's top-level blocks, as it last reported them. */
  blockTexts: readonly string[];
  jumpTo: (elementIndex: number) => void;
  openPanel: () => void;
}

export function useScriptInspector({ editor, scriptId, projectId, canEdit, phone, blockTexts, jumpTo, openPanel }: ScriptInspectorOptions) {
  const [commentAt, setCommentAt] = useState<{ elementIndex: number | null; text: string | null } | null>(null);
  const [forceTab, setForceTab] = useState<ContextTab | null>(null);

  const startComment = useCallback(
    (blockIndex: number, text?: string) => {
      setCommentAt({ elementIndex: elementIndexOfBlock(blockTexts, blockIndex), text: text ?? null });
      setForceTab("comments");
      openPanel();
    },
    [blockTexts, openPanel],
  );

  const inspector = useMemo(
    () =>
      scriptId ? (
        <ScriptContextPanel
          projectId={projectId}
          scriptId={scriptId}
          canEdit={canEdit}
          isMobile={phone}
          onInsertText={(text) => editor.current?.insertTextAtCursor(text)}
          onJumpToLine={jumpTo}
          forceTab={forceTab}
          onForceTabHandled={() => setForceTab(null)}
          commentElementIndex={commentAt?.elementIndex ?? null}
          commentSelectionText={commentAt?.text ?? null}
          onCommentSubmitted={() => setCommentAt(null)}
          getElementText={(index) => elementText(blockTexts, index)}
        />
      ) : null,
    [editor, scriptId, projectId, canEdit, phone, jumpTo, forceTab, commentAt, blockTexts],
  );

  return { inspector, startComment };
}
