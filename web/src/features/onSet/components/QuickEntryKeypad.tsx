// "Quick Entry": the preset words of one category to tap into a take's notes, and their editing.
import { useState } from "react";
import { toast } from "sonner";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { Input } from "@/components/primitives/Input";
import { Modal } from "@/components/primitives/Modal";
import { useQuickEntryPresets } from "../data/useQuickEntryPresets";
import {
  addPreset,
  categoryPresets,
  DEFAULT_PRESETS,
  movePreset,
  newPresetId,
  PRESET_CATEGORIES,
  removePreset,
  renamePreset,
  type PresetCategory,
  type QuickEntryPreset,
} from "../model/quickEntryPresets";

function PresetEditRow({
  preset,
  first,
  last,
  onChange,
}: {
  preset: QuickEntryPreset;
  first: boolean;
  last: boolean;
  onChange(next: "up" | "down" | "delete" | { label: string }): void;
}) {
  const [renaming, setRenaming] = useState<string | null>(null);
  return (
    <li className="flex items-center gap-1">
      {renaming === null ? (
        <span className="flex-1 truncate text-[13px]">{preset.label}</span>
      ) : (
        <input
          autoFocus
          aria-label={`Rename ${preset.label}`}
          className="flex-1 rounded-[var(--radius-sm)] border border-[var(--border)] bg-[var(--bg-elevated)] px-2 py-1 text-[13px]"
          value={renaming}
          onChange={(event) => setRenaming(event.target.value)}
          onKeyDown={(event) => {
            if (event.key === "Escape") {
              event.stopPropagation();
              setRenaming(null);
            }
            if (event.key === "Enter" && renaming.trim() !== "") {
              onChange({ label: renaming.trim() });
              setRenaming(null);
            }
          }}
        />
      )}
      <Button variant="ghost" size="icon-circle" aria-label="Move up" disabled={first} onClick={() => onChange("up")}>
        <Icon name="arrow-up" size="sm" />
      </Button>
      <Button variant="ghost" size="icon-circle" aria-label="Move down" disabled={last} onClick={() => onChange("down")}>
        <Icon name="arrow-down" size="sm" />
      </Button>
      <Button variant="ghost" size="icon-circle" aria-label="Rename" onClick={() => setRenaming(preset.label)}>
        <Icon name="pencil" size="sm" />
      </Button>
      <Button variant="ghost" size="icon-circle" aria-label={`Delete ${preset.label}`} onClick={() => onChange("delete")}>
        <Icon name="trash-2" size="sm" />
      </Button>
    </li>
  );
}

export function QuickEntryKeypad({
  open,
  onOpenChange,
  onInsert,
}: {
  open: boolean;
  onOpenChange(open: boolean): void;
  onInsert(label: string): void;
}) {
  const { presets, change } = useQuickEntryPresets();
  const [category, setCategory] = useState<PresetCategory>("movement");
  const [managing, setManaging] = useState(false);
  const [draft, setDraft] = useState("");
  const shown = categoryPresets(presets, category);
  const categoryLabel = PRESET_CATEGORIES.find((entry) => entry.id === category)?.label ?? "";

  const edit = (preset: QuickEntryPreset, action: "up" | "down" | "delete" | { label: string }) => {
    if (action === "up" || action === "down") change(movePreset(presets, preset.id, action === "up" ? -1 : 1));
    else if (action === "delete") change(removePreset(presets, preset.id));
    else {
      change(renamePreset(presets, preset.id, action.label));
      toast.success("Preset renamed");
    }
  };
  const add = () => {
    const label = draft.trim();
    if (label === "") return;
    change(addPreset(presets, category, label, newPresetId(Date.now())));
    setDraft("");
    toast.success(`Added "${label}"`);
  };

  return (
    <Modal open={open} onOpenChange={onOpenChange}>
      <Modal.Content
        size="sm"
        title="Quick Entry"
        footer={
          <>
            {managing && (
              <Button
                variant="ghost"
                onClick={() => {
                  change([...DEFAULT_PRESETS]);
                  toast.success("Presets reset to defaults");
                }}
              >
                Reset presets
              </Button>
            )}
            <Button variant="secondary" onClick={() => setManaging((on) => !on)}>
              {managing ? "Done" : "Manage"}
            </Button>
          </>
        }
      >
        <div role="tablist" aria-label="Preset categories" className="mb-3 flex flex-wrap gap-1">
          {PRESET_CATEGORIES.map((entry) => (
            <Button
              key={entry.id}
              role="tab"
              aria-selected={entry.id === category}
              size="sm"
              variant="ghost"
              pressed={entry.id === category}
              onClick={() => setCategory(entry.id)}
            >
              {entry.label}
            </Button>
          ))}
        </div>
        {shown.length === 0 && <p className="text-[13px] text-[var(--text-sec)]">No presets in this category. Add one below.</p>}
        {managing ? (
          <ul className="flex flex-col gap-1">
            {shown.map((preset, index) => (
              <PresetEditRow
                key={preset.id}
                preset={preset}
                first={index === 0}
                last={index === shown.length - 1}
                onChange={(action) => edit(preset, action)}
              />
            ))}
          </ul>
        ) : (
          <div className="grid grid-cols-3 gap-2">
            {shown.map((preset) => (
              <Button key={preset.id} variant="secondary" onClick={() => onInsert(preset.label)}>
                {preset.label}
              </Button>
            ))}
          </div>
        )}
        {(managing || shown.length === 0) && (
          <form
            className="mt-3 flex items-end gap-2"
            onSubmit={(event) => {
              event.preventDefault();
              add();
            }}
          >
            <Input
              placeholder={`New ${categoryLabel.toLowerCase()} preset…`}
              aria-label={`New ${categoryLabel.toLowerCase()} preset`}
              value={draft}
              onChange={(event) => setDraft(event.target.value)}
            />
            <Button type="submit" variant="secondary" aria-label="Add preset">
              <Icon name="plus" size="sm" />
            </Button>
          </form>
        )}
      </Modal.Content>
    </Modal>
  );
}
