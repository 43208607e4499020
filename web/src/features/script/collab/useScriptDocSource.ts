// The script editor's doc source in one call: the collaborative room and, for editors, the
// writer that keeps the script's text form in step with it. The writer lives as long as the
// room; leaving writes the last text before both go.
import { yXmlFragmentToProsemirrorJSON } from "@tiptap/y-tiptap";
import { useEffect, useMemo, useState } from "react";

import { SCREENPLAY_FIELD } from "../editor/screenplayExtensions";
import type { ScriptDocSource } from "../editor/scriptDocSource";
import { createRawContentWriter, type RawContentWriter } from "./rawContentWriter";
import { browserWriterEnv } from "./rawContentWriterEnv";
import { scriptDocSource, useCollaborativeScriptDoc } from "./useCollaborativeScriptDoc";

export function useScriptDocSource(scriptId: string | null | undefined, { readOnly }: { readOnly: boolean }): ScriptDocSource {
  const room = useCollaborativeScriptDoc(scriptId, { readOnly });
  const doc = room?.doc ?? null;
  const [writer, setWriter] = useState<RawContentWriter | null>(null);

  useEffect(() => {
    if (!doc || !scriptId || readOnly) return;
    const fragment = doc.getXmlFragment(SCREENPLAY_FIELD);
    const created = createRawContentWriter(
      { getJSON: () => yXmlFragmentToProsemirrorJSON(fragment) },
      doc,
      scriptId,
      {},
      browserWriterEnv(),
    );
    setWriter(created);
    // The room may go first (its document is destroyed in the same commit): write the last
    // text while the document still holds it.
    let finished = false;
    const finish = () => {
      if (finished) return;
      finished = true;
      doc.off("destroy", finish);
      void created.flush();
      created.destroy();
    };
    doc.on("destroy", finish);
    return () => {
      finish();
      setWriter(null);
    };
  }, [doc, scriptId, readOnly]);

  return useMemo(() => {
    const source = scriptDocSource(room);
    return writer && source.doc ? { ...source, writer } : source;
  }, [room, writer]);
}
