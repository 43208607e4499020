// One beat: a handle strip in the beat's accent colour to drag it by, the title, a delete button,
// the description and, for editors, the colour row. Both themes' colours are set as custom
// properties so the card follows the theme without re-rendering.
import { useSortable } from "@dnd-kit/sortable";
import { CSS } from "@dnd-kit/utilities";
import type { CSSProperties } from "react";
import * as Y from "yjs";

import { Icon } from "@/components/icons/Icon";
import { beatGripColor, resolveBeatColor } from "../model/beatBoardColors";
import type { Beat } from "../model/beatBoardContent";
import { beatsOf } from "../model/beatBoardDoc";
import { BeatColorRow, type BeatColorRowProps } from "./BeatColorRow";
import { BoundTextField } from "./BoundTextField";

export interface BeatCardProps extends Omit<BeatColorRowProps, "color"> {
  doc: Y.Doc;
  beat: Beat;
  readOnly: boolean;
  grid: boolean;
  focusColor: string | undefined;
  onDelete: () => void;
}

export function beatColorProperties(color: string): CSSProperties {
  const light = resolveBeatColor(color, false);
  const dark = resolveBeatColor(color, true);
  return {
    "--rk-beat-accent": light.accentHex,
    "--rk-beat-accent-dark": dark.accentHex,
    "--rk-beat-tint": light.tintHex,
    "--rk-beat-tint-dark": dark.tintHex,
    "--rk-beat-grip": beatGripColor(light.accentHex),
    "--rk-beat-grip-dark": beatGripColor(dark.accentHex),
  } as CSSProperties;
}

function sharedText(doc: Y.Doc, beatId: string, field: "title" | "description"): Y.Text | null {
  const beat = beatsOf(doc).get(beatId);
  const text = beat instanceof Y.Map ? beat.get(field) : null;
  return text instanceof Y.Text ? text : null;
}

export function BeatCard({ doc, beat, readOnly, grid, focusColor, onDelete, ...colors }: BeatCardProps) {
  const { attributes, listeners, setNodeRef, setActivatorNodeRef, transform, transition, isDragging } = useSortable({
    id: beat.id,
    disabled: readOnly,
    transition: { duration: grid ? 280 : 200, easing: "cubic-bezier(0.4, 0, 0.2, 1)" },
  });
  const style: CSSProperties = {
    ...beatColorProperties(beat.color),
    ...(focusColor ? { "--rk-remote-focus-color": focusColor } : {}),
    transform: CSS.Translate.toString(transform),
    transition,
    opacity: isDragging ? (grid ? 0.22 : 0.14) : undefined,
    minHeight: grid ? 120 : undefined,
    outline: focusColor ? "2px solid var(--rk-remote-focus-color)" : undefined,
  } as CSSProperties;

  return (
    <article
      ref={setNodeRef}
      data-beat-id={beat.id}
      data-rk-remote-focus={focusColor ? "true" : undefined}
      className="flex overflow-hidden rounded-lg border border-black/10"
      style={style}
    >
      <button
        ref={setActivatorNodeRef}
        type="button"
        aria-label="Drag beat"
        className="rk-beat-accent-surface flex w-5 shrink-0 cursor-grab items-start justify-center pt-2"
        style={{ background: "var(--rk-beat-accent)", touchAction: "none" }}
        disabled={readOnly}
        {...attributes}
        {...listeners}
      >
        <span className="rk-beat-grip-icon" style={{ color: "var(--rk-beat-grip)" }}>
          <Icon name="grip-vertical" size="sm" />
        </span>
      </button>
      <div className="rk-beat-tint-surface flex min-w-0 flex-1 flex-col gap-1.5 p-3" style={{ background: "var(--rk-beat-tint)" }}>
        <div className="flex items-center gap-2">
          <BoundTextField
            doc={doc}
            beatId={beat.id}
            field="title"
            text={sharedText(doc, beat.id, "title")}
            readOnly={readOnly}
            placeholder="Beat title..."
            className="min-w-0 flex-1 bg-transparent font-semibold outline-none"
          />
          {!readOnly && (
            <button type="button" aria-label="Delete beat" title="Delete beat" className="opacity-60 hover:opacity-100" onClick={onDelete}>
              <Icon name="trash-2" size="sm" />
            </button>
          )}
        </div>
        <BoundTextField
          doc={doc}
          beatId={beat.id}
          field="description"
          text={sharedText(doc, beat.id, "description")}
          readOnly={readOnly}
          placeholder="Describe what happens in this beat..."
          className="w-full bg-transparent text-sm outline-none"
        />
        {!readOnly && <BeatColorRow color={beat.color} {...colors} />}
      </div>
    </article>
  );
}
