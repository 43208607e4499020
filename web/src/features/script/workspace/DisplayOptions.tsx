// The "Display" popover: the drawers, the page (size, zoom, breaks, numbers, counts), the stored
// spellcheck choices, and for editors renumbering and the script library.
import { useState, type ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/primitives/Popover";
import { MAX_ZOOM, MIN_ZOOM, zoomIn, zoomOut, type ScriptLanguage, type ScriptSettings } from "../model/scriptSettings";

const LANGUAGES: ReadonlyArray<[ScriptLanguage, string]> = [
  ["en-US", "English (US)"],
  ["en-GB", "English (UK)"],
  ["fr", "Français"],
  ["de", "Deutsch"],
  ["es", "Español"],
  ["it", "Italiano"],
  ["pt", "Português"],
];

export interface DisplayOptionsProps {
  settings: ScriptSettings;
  onChange: (patch: Partial<ScriptSettings>) => void;
  leftOpen: boolean;
  rightOpen: boolean;
  onToggleLeft: () => void;
  onToggleRight: () => void;
  /** Absent for those who may not renumber. */
  onRenumber?: () => void;
  /** Absent unless the user edits an unlocked script. */
  onOpenLibrary?: () => void;
}

function Section({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section className="flex flex-col gap-1 border-b py-2 last:border-b-0">
      <h3 className="px-1 text-xs font-semibold uppercase tracking-wide text-muted-foreground">{title}</h3>
      {children}
    </section>
  );
}

function CheckRow({
  label,
  hint,
  checked,
  onChange,
}: {
  label: string;
  hint?: string;
  checked: boolean;
  onChange: (checked: boolean) => void;
}) {
  return (
    <label className="flex cursor-pointer items-center gap-2 rounded px-1 py-1 text-sm hover:bg-muted">
      <input type="checkbox" checked={checked} onChange={(event) => onChange(event.target.checked)} />
      <span className="flex-1">{label}</span>
      {hint ? <kbd className="text-xs text-muted-foreground">{hint}</kbd> : null}
    </label>
  );
}

function ChoiceRow<T extends string>({
  label,
  value,
  choices,
  onChange,
}: {
  label: string;
  value: T;
  choices: ReadonlyArray<[T, string]>;
  onChange: (value: T) => void;
}) {
  return (
    <label className="flex items-center justify-between gap-2 px-1 py-1 text-sm">
      {label}
      <select
        aria-label={label}
        value={value}
        onChange={(event) => onChange(event.target.value as T)}
        className="rounded border bg-background px-1 py-0.5 text-sm"
      >
        {choices.map(([id, name]) => (
          <option key={id} value={id}>
            {name}
          </option>
        ))}
      </select>
    </label>
  );
}

function ZoomRow({ zoom, onZoom }: { zoom: number; onZoom: (zoom: number) => void }) {
  return (
    <div className="flex flex-col gap-1 px-1 py-1 text-sm">
      <div className="flex items-center gap-2">
        <span className="flex-1">Zoom</span>
        <button type="button" aria-label="Zoom out" className="rounded border px-1.5" onClick={() => onZoom(zoomOut(zoom))}>
          −
        </button>
        <span data-testid="script-zoom-value" className="w-11 text-center tabular-nums">{`${Math.round(zoom * 100)}%`}</span>
        <button type="button" aria-label="Zoom in" className="rounded border px-1.5" onClick={() => onZoom(zoomIn(zoom))}>
          +
        </button>
        <button
          type="button"
          title="Reset to 100 %"
          className="rounded px-1.5 text-xs text-muted-foreground hover:bg-muted"
          onClick={() => onZoom(1)}
        >
          Reset
        </button>
      </div>
      <input
        type="range"
        aria-label="Zoom level"
        min={MIN_ZOOM}
        max={MAX_ZOOM}
        step={0.1}
        value={zoom}
        onChange={(event) => onZoom(Number(event.target.value))}
      />
    </div>
  );
}

export function DisplayOptions(props: DisplayOptionsProps) {
  const { settings, onChange, leftOpen, rightOpen, onToggleLeft, onToggleRight, onRenumber, onOpenLibrary } = props;
  const [open, setOpen] = useState(false);
  const closeThen = (action: () => void) => () => {
    setOpen(false);
    action();
  };
  return (
    <Popover open={open} onOpenChange={setOpen} modal={false}>
      <PopoverTrigger asChild>
        <Button
          variant="secondary"
          size="chip"
          aria-label="Display options"
          title="Display options"
          leadingIcon={<Icon name="sliders-horizontal" size="sm" />}
        >
          Display
        </Button>
      </PopoverTrigger>
      <PopoverContent align="end" style={{ width: "16rem" }}>
        <Section title="View">
          <CheckRow label="Contents panel" hint="⌘ [" checked={leftOpen} onChange={onToggleLeft} />
          <CheckRow label="Inspector panel" hint="⌘ ]" checked={rightOpen} onChange={onToggleRight} />
        </Section>
        <Section title="Page">
          <ChoiceRow
            label="Page size"
            value={settings.pageSize}
            choices={[
              ["letter", "US Letter"],
              ["a4", "A4"],
            ]}
            onChange={(pageSize) => onChange({ pageSize })}
          />
          <ZoomRow zoom={settings.zoom} onZoom={(zoom) => onChange({ zoom })} />
          <CheckRow label="Page breaks" checked={settings.pageBreaks} onChange={(pageBreaks) => onChange({ pageBreaks })} />
          <CheckRow label="Scene numbers" checked={settings.sceneNumbers} onChange={(sceneNumbers) => onChange({ sceneNumbers })} />
          <CheckRow label="Word count" checked={settings.wordCount} onChange={(wordCount) => onChange({ wordCount })} />
          <CheckRow label="CONT'D on splits" checked={settings.includeContd} onChange={(includeContd) => onChange({ includeContd })} />
          <CheckRow
            label="(CONTINUED) on scene splits"
            checked={settings.includeContinuedScenes}
            onChange={(includeContinuedScenes) => onChange({ includeContinuedScenes })}
          />
        </Section>
        <Section title="Spellcheck">
          <CheckRow label="Enabled" checked={settings.spellcheck} onChange={(spellcheck) => onChange({ spellcheck })} />
          <CheckRow label="Auto-capitalize" checked={settings.autoCapitalize} onChange={(autoCapitalize) => onChange({ autoCapitalize })} />
          <ChoiceRow label="Language" value={settings.language} choices={LANGUAGES} onChange={(language) => onChange({ language })} />
        </Section>
        {onRenumber || onOpenLibrary ? (
          <div className="flex flex-col gap-1 pt-2">
            {onRenumber ? (
              <button type="button" className="rounded px-1 py-1 text-left text-sm hover:bg-muted" onClick={closeThen(onRenumber)}>
                Renumber scenes
              </button>
            ) : null}
            {onOpenLibrary ? (
              <button type="button" className="rounded px-1 py-1 text-left text-sm hover:bg-muted" onClick={closeThen(onOpenLibrary)}>
                Open script library
              </button>
            ) : null}
          </div>
        ) : null}
      </PopoverContent>
    </Popover>
  );
}
