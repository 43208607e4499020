// Seeding: the script's stored text fills its shared document only when the document is empty
// everywhere, and at most once per editor; from then on the shared state wins. The text writer
// starts only after this, so it never writes back a document that has not received its content.
import type { Editor } from "@tiptap/core";
import { useEffect, useRef } from "react";
import type * as Y from "yjs";

import { fountainToScreenplay } from "../model/fountainReader";
import { SCREENPLAY_FIELD } from "./screenplayExtensions";
import type { ScriptTextWriter } from "./scriptDocSource";

export type SeedStep = "wait" | "enable" | "seed";

/** What to do now, given the stored text, whether the document holds text and whether its stores have loaded. */
export function seedStep(storedText: string | null | undefined, docHasText: boolean, contentReady: boolean): SeedStep {
  const stored = (storedText ?? "").trim() !== "";
  if (stored && docHasText) return "enable";
  if (!contentReady) return "wait";
  return stored ? "seed" : "enable";
}

export function docHasText(doc: Y.Doc): boolean {
  return (
    doc
      .getXmlFragment(SCREENPLAY_FIELD)
      .toString()
      .replace(/<[^>]*>/g, "")
      .trim() !== ""
  );
}

export function useScriptSeeding({
  editor,
  doc,
  contentReady,
  storedText,
  writer,
  readOnly,
}: {
  editor: Editor | null;
  doc: Y.Doc | null;
  contentReady: boolean;
  storedText: string | null | undefined;
  writer: ScriptTextWriter | undefined;
  readOnly: boolean;
}): void {
  const done = useRef<{ doc: Y.Doc | null }>({ doc: null });
  const storedRef = useRef(storedText);
  storedRef.current = storedText;

  useEffect(() => {
    if (!editor || !doc || readOnly || done.current.doc === doc) return;
    const check = (seedAllowed: boolean) => {
      if (done.current.doc === doc) return;
      const step = seedStep(storedRef.current, docHasText(doc), contentReady);
      if (step === "wait" || (step === "seed" && !seedAllowed)) return;
      done.current.doc = doc;
      if (step === "seed") editor.commands.setContent(fountainToScreenplay(storedRef.current ?? ""));
      writer?.enableFlush();
    };
    check(true);
    // Content may arrive from a peer before the stores have loaded; seeding itself waits for
    // them, outside the document's own update.
    const onUpdate = () => check(false);
    doc.on("update", onUpdate);
    return () => doc.off("update", onUpdate);
  }, [editor, doc, contentReady, writer, readOnly]);
}
