// The story-structure templates: a searchable list, a template's beats, and the choice to add
// them to the board or replace the board with them (replacing a board with content takes a
// second, confirming click).
import { useEffect, useRef, useState } from "react";

import { Button } from "@/components/primitives/Button";
import { Drawer } from "@/components/primitives/Drawer";
import { resolveBeatColor } from "../model/beatBoardColors";
import { searchBeatTemplates, templateColorToken, type BeatTemplate } from "../model/beatTemplates";

export const CONFIRM_REPLACE_MS = 2600;

export interface TemplatesDrawerProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  boardHasContent: boolean;
  onAdd: (template: BeatTemplate) => void;
  onReplace: (template: BeatTemplate) => void;
}

function BeatStrip({ template }: { template: BeatTemplate }) {
  return (
    <div className="flex h-1.5 overflow-hidden rounded-full" aria-hidden="true">
      {template.beats.map((beat, i) => (
        <span key={i} className="flex-1" style={{ background: resolveBeatColor(templateColorToken(beat.color), false).accentHex }} />
      ))}
    </div>
  );
}

function Meta({ template }: { template: BeatTemplate }) {
  return (
    <div className="flex flex-wrap items-center gap-2 text-xs" style={{ color: "var(--text-sec)" }}>
      <span className="rounded-full border px-2 py-0.5">{template.category}</span>
      <span>{template.source}</span>
      <span>{template.beats.length} beats</span>
    </div>
  );
}

function DetailFooter({
  template,
  boardHasContent,
  onAdd,
  onReplace,
}: Omit<TemplatesDrawerProps, "open" | "onOpenChange"> & { template: BeatTemplate }) {
  const [confirming, setConfirming] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  useEffect(() => () => void (timer.current !== null && clearTimeout(timer.current)), []);
  if (!boardHasContent) return <Button onClick={() => onReplace(template)}>Load onto board</Button>;
  const replace = () => {
    if (confirming) {
      onReplace(template);
      return;
    }
    setConfirming(true);
    timer.current = setTimeout(() => setConfirming(false), CONFIRM_REPLACE_MS);
  };
  return (
    <>
      <Button variant="secondary" onClick={replace}>
        {confirming ? "Confirm replace" : "Replace board"}
      </Button>
      <Button onClick={() => onAdd(template)}>Add to board</Button>
    </>
  );
}

export function TemplatesDrawer({ open, onOpenChange, boardHasContent, onAdd, onReplace }: TemplatesDrawerProps) {
  const [query, setQuery] = useState("");
  const [chosen, setChosen] = useState<BeatTemplate | null>(null);
  useEffect(() => {
    if (!open) return;
    setQuery("");
    setChosen(null);
  }, [open]);
  const found = searchBeatTemplates(query);

  return (
    <Drawer open={open} onOpenChange={onOpenChange}>
      <Drawer.Content placement="right" width={430} aria-label="Story structure templates" aria-labelledby={undefined}>
        <Drawer.Header>
          {chosen && (
            <button type="button" className="mb-2 text-left text-sm" onClick={() => setChosen(null)}>
              ← All structures
            </button>
          )}
          <Drawer.Title>{chosen ? chosen.name : "Story structure"}</Drawer.Title>
          <Drawer.Description>
            {chosen ? chosen.tagline : "Load a proven structure as editable beat cards you can rework freely."}
          </Drawer.Description>
        </Drawer.Header>
        <Drawer.Body>
          {chosen ? (
            <div className="flex flex-col gap-3">
              <Meta template={chosen} />
              <BeatStrip template={chosen} />
              <ol className="flex flex-col gap-2">
                {chosen.beats.map((beat, i) => (
                  <li key={i}>
                    <div className="font-medium">
                      {i + 1}. {beat.title}
                    </div>
                    <div className="text-sm" style={{ color: "var(--text-sec)" }}>
                      {beat.description}
                    </div>
                  </li>
                ))}
              </ol>
            </div>
          ) : (
            <div className="flex flex-col gap-3">
              <input
                type="search"
                value={query}
                placeholder="Search structures and beats"
                aria-label="Search story structures"
                className="w-full rounded-md border px-3 py-2"
                onChange={(event) => setQuery(event.target.value)}
              />
              {found.length === 0 ? (
                <p className="text-sm">No structure matches that. Try a beat name like “midpoint”.</p>
              ) : (
                <ul className="flex flex-col gap-2">
                  {found.map((template) => (
                    <li key={template.id}>
                      <button
                        type="button"
                        className="flex w-full flex-col gap-1.5 rounded-lg border p-3 text-left"
                        onClick={() => setChosen(template)}
                      >
                        <span className="font-medium">{template.name}</span>
                        <Meta template={template} />
                        <BeatStrip template={template} />
                        <span className="text-sm" style={{ color: "var(--text-sec)" }}>
                          {template.tagline}
                        </span>
                      </button>
                    </li>
                  ))}
                </ul>
              )}
            </div>
          )}
        </Drawer.Body>
        {chosen && (
          <Drawer.Footer>
            <DetailFooter template={chosen} boardHasContent={boardHasContent} onAdd={onAdd} onReplace={onReplace} />
          </Drawer.Footer>
        )}
      </Drawer.Content>
    </Drawer>
  );
}
