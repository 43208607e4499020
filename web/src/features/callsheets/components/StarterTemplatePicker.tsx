// The starter layouts offered for a sheet not laid out yet: a small non-modal panel in the
// bottom-right corner. Picking an option only previews it on the sheet behind; nothing is stored
// until "Use". Each option's layout is built once, so a preview and its use carry the same ids.
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { cn } from "@/lib/util/cn";

import {
  DEFAULT_STARTER_TEMPLATE_ID,
  layoutFromTemplate,
  STARTER_TEMPLATES,
  type CallsheetLayout,
  type StarterTemplate,
} from "../model/layout";

export interface StarterTemplatePickerProps {
  open: boolean;
  onPreview: (layout: CallsheetLayout) => void;
  onCommit: (layout: CallsheetLayout) => void;
  onDismiss: () => void;
}

const TITLE_ID = "rk-starter-template-title";

export function StarterTemplatePicker({ open, onPreview, onCommit, onDismiss }: StarterTemplatePickerProps) {
  const [layouts] = useState(() => new Map(STARTER_TEMPLATES.map((template) => [template.id, layoutFromTemplate(template)])));
  const [selectedId, setSelectedId] = useState(DEFAULT_STARTER_TEMPLATE_ID);
  if (!open) return null;
  const selected = STARTER_TEMPLATES.find((template) => template.id === selectedId) as StarterTemplate;
  const layoutOf = (id: string) => layouts.get(id) as CallsheetLayout;
  const choose = (template: StarterTemplate) => {
    setSelectedId(template.id);
    onPreview(layoutOf(template.id));
  };
  return (
    <div
      role="dialog"
      aria-modal="false"
      aria-labelledby={TITLE_ID}
      onKeyDown={(event) => {
        if (event.key === "Escape") onDismiss();
      }}
      className="fixed z-40 flex flex-col gap-3 overflow-y-auto rounded-lg border bg-[var(--bg-elevated)] p-4 shadow-lg"
      style={{ right: 24, bottom: 24, width: 340, maxWidth: "calc(100vw - 2rem)", maxHeight: "85vh" }}
    >
      <div className="flex items-start justify-between gap-2">
        <h2 id={TITLE_ID} className="text-sm font-semibold">
          Start your callsheet
        </h2>
        <button
          type="button"
          aria-label="Close"
          className="rounded p-1 text-[var(--text-sec)] hover:bg-[var(--bg-hover)]"
          onClick={onDismiss}
        >
          <Icon name="x" size="sm" />
        </button>
      </div>
      <p className="text-xs text-[var(--text-sec)]">
        Click an option to preview it on the sheet behind. Nothing is saved until you choose Use.
      </p>
      <div className="flex flex-col gap-2">
        {STARTER_TEMPLATES.map((template) => {
          const isSelected = template.id === selectedId;
          return (
            <button
              key={template.id}
              type="button"
              aria-pressed={isSelected}
              onClick={() => choose(template)}
              className={cn(
                "flex flex-col gap-1 rounded-md border px-3 py-2 text-left hover:bg-[var(--bg-hover)]",
                isSelected && "border-[var(--accent)] bg-[var(--bg-hover)]",
                !isSelected && template.id === "blank" && "border-dashed",
              )}
            >
              <span className="flex items-center gap-2 text-sm font-medium">
                {template.name}
                <span className="text-[10px] text-[var(--text-ter)]" style={{ fontVariantCaps: "all-small-caps" }}>
                  {template.chip}
                </span>
                {isSelected ? <Icon name="check" size="sm" className="ml-auto text-[var(--accent)]" /> : null}
              </span>
              <span className="text-xs text-[var(--text-sec)]">{template.description}</span>
            </button>
          );
        })}
      </div>
      <div className="flex justify-end gap-2">
        <Button variant="ghost" size="sm" onClick={onDismiss}>
          Decide later
        </Button>
        <Button variant="primary" size="sm" onClick={() => onCommit(layoutOf(selected.id))}>
          {`Use ${selected.name}`}
        </Button>
      </div>
    </div>
  );
}
