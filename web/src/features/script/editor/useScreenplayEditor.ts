// The editor's life: built once the shared document is there, rebuilt for another script or
// document, destroyed on leaving; editability follows the locked and read-only flags at once.
import { Editor } from "@tiptap/core";
import { useEffect, useRef, useState } from "react";
import type { Awareness } from "y-protocols/awareness";
import type * as Y from "yjs";

import type { ScreenplayDocument } from "../model/screenplayDocument";
import { screenplayExtensions } from "./screenplayExtensions";
import type { EditorUser } from "./scriptDocSource";

export interface ScreenplayEditorOptions {
  scriptId: string;
  doc: Y.Doc | null;
  awareness: Awareness | null;
  user: EditorUser | null;
  editable: boolean;
  autofocus: boolean;
  onChange?: (document: ScreenplayDocument) => void;
}

export function useScreenplayEditor({ scriptId, doc, awareness, user, editable, autofocus, onChange }: ScreenplayEditorOptions) {
  const [editor, setEditor] = useState<Editor | null>(null);
  const [mount, setMount] = useState<HTMLDivElement | null>(null);
  const onChangeRef = useRef(onChange);
  onChangeRef.current = onChange;
  const editableRef = useRef(editable);
  editableRef.current = editable;
  const autofocusRef = useRef(autofocus);
  autofocusRef.current = autofocus;
  const userId = user?.id ?? null;
  const userRef = useRef(user);
  userRef.current = user;

  useEffect(() => {
    if (!doc || !mount) return;
    const created = new Editor({
      element: mount,
      extensions: screenplayExtensions({ doc, awareness, user: userRef.current }),
      editable: editableRef.current,
      autofocus: autofocusRef.current ? "start" : false,
      onUpdate: ({ editor: updated }) => onChangeRef.current?.(updated.getJSON() as ScreenplayDocument),
    });
    setEditor(created);
    return () => {
      setEditor(null);
      created.destroy();
    };
  }, [scriptId, doc, awareness, userId, mount]);

  useEffect(() => {
    if (editor && editor.isEditable !== editable) editor.setEditable(editable);
  }, [editor, editable]);

  return { editor, mountRef: setMount };
}
