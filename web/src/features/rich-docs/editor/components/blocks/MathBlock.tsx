// A display equation written in LaTeX: typeset when shown, a text area while editing. Leaving
// the block, Escape and Ctrl or Command with Enter all keep what was typed.
import { createReactBlockSpec } from "@blocknote/react";
import Sigma from "lucide-react/icons/sigma";
import { useEffect, useMemo, useRef, useState, type KeyboardEvent } from "react";

import { renderLatex } from "../../model/math";
import { takeFreshBlock } from "./freshBlocks";

function Typeset({ latex }: { latex: string }) {
  const html = useMemo(() => {
    try {
      return { ok: true as const, html: renderLatex(latex) };
    } catch {
      return { ok: false as const };
    }
  }, [latex]);
  if (!html.ok) return <p className="text-[var(--danger)]">Could not render LaTeX.</p>;
  return <div className="rk-math overflow-x-auto" dangerouslySetInnerHTML={{ __html: html.html }} />;
}

export const createMathBlock = createReactBlockSpec(
  { type: "math", propSchema: { latex: { default: "" } }, content: "none" },
  {
    render: function MathView({ block, editor }) {
      const latex = block.props.latex;
      const editable = editor.isEditable;
      const [editing, setEditing] = useState(() => takeFreshBlock(block.id) && editable && latex === "");
      const [draft, setDraft] = useState(latex);
      const area = useRef<HTMLTextAreaElement>(null);

      useEffect(() => {
        if (!editing) return;
        area.current?.focus();
        area.current?.select();
      }, [editing]);

      const begin = () => {
        if (!editable) return;
        setDraft(block.props.latex);
        setEditing(true);
      };
      const commit = () => {
        if (draft !== block.props.latex) editor.updateBlock(block, { props: { latex: draft } });
        setEditing(false);
      };
      const onKeyDown = (event: KeyboardEvent) => {
        event.stopPropagation();
        if (event.key === "Escape" || (event.key === "Enter" && (event.metaKey || event.ctrlKey))) {
          event.preventDefault();
          commit();
        }
      };

      if (editing) {
        return (
          <div className="flex w-full flex-col gap-2" contentEditable={false} data-testid="math-editor">
            <span className="flex items-center gap-1 text-xs text-[var(--text-sec)]">
              <Sigma size={12} /> LaTeX (Esc to finish, ⌘↵ to commit)
            </span>
            <textarea
              ref={area}
              className="min-h-16 w-full rounded border border-[var(--border)] bg-transparent p-2 font-mono text-sm"
              placeholder="e.g. E = mc^2"
              spellCheck={false}
              aria-label="LaTeX"
              value={draft}
              onChange={(event) => setDraft(event.target.value)}
              onKeyDown={onKeyDown}
              onBlur={commit}
            />
            {draft.trim() !== "" && <Typeset latex={draft} />}
          </div>
        );
      }
      if (!latex) {
        return (
          <button
            type="button"
            className="w-full py-2 text-left text-[var(--text-sec)]"
            contentEditable={false}
            onClick={begin}
            disabled={!editable}
          >
            {editable ? " Click to add equation" : " Empty equation"}
          </button>
        );
      }
      return (
        <div className="w-full" contentEditable={false} onClick={begin} role={editable ? "button" : undefined}>
          <Typeset latex={latex} />
        </div>
      );
    },
  },
);
