// The beat board on screen: its bar (columns, templates, add, export, who is here), the cards and
// the templates drawer. Every change goes into the shared document; the screen follows it.
import { useCallback, useState, type FocusEvent } from "react";
import type * as Y from "yjs";

import { Button } from "@/components/primitives/Button";
import type { Participant } from "@/features/collaboration/presence/model/presenceSession";
import { randomBeatPreset, removeCustomBeatColor } from "../model/beatBoardColors";
import { boardHasContent, newBeatId, type Beat } from "../model/beatBoardContent";
import {
  appendBeats,
  applyBeatBoardContent,
  applyCustomBeatColor,
  deleteBeat,
  LOCAL_ORIGIN,
  setBeatColor,
  setCustomBeatColors,
} from "../model/beatBoardDoc";
import { beatsFromTemplate, type BeatTemplate } from "../model/beatTemplates";
import { useBoardBeats } from "../data/useBoardBeats";
import { useBoardColumns, type BoardColumns } from "../data/useBoardColumns";
import { useBoardUndo } from "../data/useBoardUndo";
import { BeatBoardCards } from "./BeatBoardCards";
import { TemplatesDrawer } from "./TemplatesDrawer";

export interface BeatBoardEditorProps {
  documentId: string;
  doc: Y.Doc;
  readOnly: boolean;
  peers: readonly Participant[];
  focusColors: ReadonlyMap<string, string>;
  publishFocus: (beatId: string | null) => void;
  /** The PDF export, for members who may edit; absent for everyone else. */
  onExport?: (beats: readonly Beat[]) => void;
}

function beatOf(element: EventTarget | null): string | null {
  return element instanceof Element ? (element.closest("[data-beat-id]")?.getAttribute("data-beat-id") ?? null) : null;
}

function Peers({ peers }: { peers: readonly Participant[] }) {
  if (peers.length === 0) return null;
  return (
    <ul className="flex items-center gap-1" aria-label="On this board">
      {peers.map((peer) => (
        <li key={peer.id} className="flex items-center gap-1 rounded-full border px-2 py-0.5 text-xs">
          <span className="h-2 w-2 rounded-full" style={{ background: peer.color }} aria-hidden="true" />
          {peer.name}
        </li>
      ))}
    </ul>
  );
}

export function BeatBoardEditor({ documentId, doc, readOnly, peers, focusColors, publishFocus, onExport }: BeatBoardEditorProps) {
  const { beats, customBeatColors } = useBoardBeats(doc);
  const [columns, setColumns] = useBoardColumns(documentId);
  const [templatesOpen, setTemplatesOpen] = useState(false);
  const { discrete, onKeyDown } = useBoardUndo(doc, readOnly);

  const addBeat = () => discrete(() => appendBeats(doc, [{ id: newBeatId(), title: "", description: "", color: randomBeatPreset() }]));
  const applyTemplate = (template: BeatTemplate, replace: boolean) => {
    const fresh = beatsFromTemplate(template);
    discrete(() => (replace ? applyBeatBoardContent(doc, { beats: fresh }, LOCAL_ORIGIN) : appendBeats(doc, fresh)));
    setTemplatesOpen(false);
  };

  const actionsFor = useCallback(
    (beat: Beat) => ({
      onDelete: () => discrete(() => deleteBeat(doc, beat.id)),
      onPreset: (token: string) => discrete(() => setBeatColor(doc, beat.id, token)),
      onCustom: (hex: string) => discrete(() => applyCustomBeatColor(doc, beat.id, hex)),
      onRemoveFromPalette: (hex: string) => discrete(() => setCustomBeatColors(doc, removeCustomBeatColor(customBeatColors, hex))),
    }),
    [doc, discrete, customBeatColors],
  );

  const onFocus = (event: FocusEvent) => publishFocus(beatOf(event.target));
  const onBlur = (event: FocusEvent) => publishFocus(beatOf(event.relatedTarget));

  return (
    <section className="flex flex-col gap-4 p-4" aria-label="Beat board" onKeyDown={onKeyDown} onFocus={onFocus} onBlur={onBlur}>
      <div className="flex flex-wrap items-center gap-2">
        <div role="radiogroup" aria-label="Board columns" className="flex overflow-hidden rounded-md border">
          {([1, 2, 3, 4] as BoardColumns[]).map((count) => (
            <button
              key={count}
              type="button"
              role="radio"
              aria-checked={columns === count}
              aria-label={`${count} column${count === 1 ? "" : "s"}`}
              className="px-2.5 py-1 text-sm aria-checked:bg-black/10"
              onClick={() => setColumns(count)}
            >
              {count}
            </button>
          ))}
        </div>
        <Peers peers={peers} />
        <span className="flex-1" />
        {!readOnly && (
          <Button variant="secondary" size="sm" onClick={() => setTemplatesOpen(true)}>
            Templates
          </Button>
        )}
        {onExport && (
          <Button variant="secondary" size="sm" onClick={() => onExport(beats)}>
            Export PDF
          </Button>
        )}
        {!readOnly && (
          <Button size="sm" onClick={addBeat}>
            Add Beat
          </Button>
        )}
      </div>
      <BeatBoardCards
        doc={doc}
        beats={beats}
        palette={customBeatColors}
        columns={columns}
        readOnly={readOnly}
        focusColors={focusColors}
        actionsFor={actionsFor}
        onDiscreteAction={discrete}
      />
      {!readOnly && (
        <TemplatesDrawer
          open={templatesOpen}
          onOpenChange={setTemplatesOpen}
          boardHasContent={boardHasContent(beats)}
          onAdd={(template) => applyTemplate(template, false)}
          onReplace={(template) => applyTemplate(template, true)}
        />
      )}
    </section>
  );
}
