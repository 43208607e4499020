// The block dialog: add a block to the day, edit one of its blocks, or edit one of the user's
// presets; type, label, length, icon and colour, and optionally keep the new block as a preset.
import { useEffect, useRef, useState } from "react";

import { BlockIconPickerButton } from "@/components/icons/IconPicker";
import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { Checkbox } from "@/components/primitives/Checkbox";
import { CustomColorPicker } from "@/components/primitives/CustomColorPicker";
import { Input } from "@/components/primitives/Input";
import { SelectField } from "@/components/primitives/Input/SelectField";
import { Modal } from "@/components/primitives/Modal";

import { readBlockDuration, writeBlockDuration } from "../model/blockDuration";
import {
  blockFieldsOf,
  DEFAULT_BLOCK_COLOR,
  DEFAULT_BLOCK_FIELDS,
  DEFAULT_BLOCK_ICON,
  presetFieldsOf,
  withBlockKind,
  type BlockFields,
  type BlockPreset,
  type BlockPresetFields,
  type BlockRequest,
} from "../model/blockPresets";
import { EVENT_KIND_PICKER_ORDER, eventExportColor, eventKindLabel, eventKindPreset, eventScreenColor } from "../model/eventKinds";

export interface EditedBlock {
  eventId: string;
  kind: string;
  label: string;
  durationMinutes: number;
  iconId: string | null;
  color: string | null;
}

export interface BlockDialogProps {
  open: boolean;
  onOpenChange(open: boolean): void;
  initial: EditedBlock | null;
  onSave(block: BlockRequest, eventId: string | null): Promise<unknown>;
  onSavePreset?(block: BlockRequest): Promise<unknown>;
  userPresets: readonly BlockPreset[];
  onUpdatePreset?(preset: BlockPresetFields & { id: string }): Promise<unknown>;
}

const DURATION_ERROR = "Use minutes, “2h”, “1h30”, or “30m”.";

const TEXTS = {
  block: { title: "Edit block", description: "Update the block's content. Position is unchanged.", primary: "Save" },
  preset: {
    title: "Edit preset",
    description: "Update this saved preset. The Quick blocks menu will use the new values.",
    primary: "Save preset",
  },
  add: { title: "Add block", description: "Add a non-scene block to this day.", primary: "Add block" },
} as const;

export function BlockDialog(props: BlockDialogProps) {
  const { open, initial, userPresets } = props;
  const [fields, setFields] = useState<BlockFields>(DEFAULT_BLOCK_FIELDS);
  const [editingPreset, setEditingPreset] = useState<string | null>(null);
  const [durationError, setDurationError] = useState<string | null>(null);
  const [saving, setSaving] = useState(false);
  const [colorAnchor, setColorAnchor] = useState<DOMRect | null>(null);
  const [keepAsPreset, setKeepAsPreset] = useState(false);
  const colorButton = useRef<HTMLButtonElement>(null);

  useEffect(() => {
    if (!open) return;
    setFields(initial ? blockFieldsOf(initial) : DEFAULT_BLOCK_FIELDS);
    setEditingPreset(null);
    setDurationError(null);
    setSaving(false);
    setColorAnchor(null);
    setKeepAsPreset(false);
  }, [open, initial]);

  const mode = initial ? "block" : editingPreset ? "preset" : "add";
  const texts = TEXTS[mode];
  const set = (patch: Partial<BlockFields>) => setFields((current) => ({ ...current, ...patch }));
  const canUpdatePresets = !!props.onUpdatePreset;
  const canSavePresets = !!props.onSavePreset;

  const editPreset = (preset: BlockPreset) => {
    setEditingPreset(preset.id);
    setDurationError(null);
    setFields(
      blockFieldsOf({
        kind: preset.kind,
        label: preset.label,
        durationMinutes: preset.duration_minutes,
        iconId: preset.icon_id,
        color: preset.color,
      }),
    );
  };
  const backToAdd = () => {
    setEditingPreset(null);
    setDurationError(null);
    setFields(DEFAULT_BLOCK_FIELDS);
  };

  const checkDuration = () => {
    const minutes = readBlockDuration(fields.durationText);
    if (minutes === null) {
      setDurationError(DURATION_ERROR);
      return null;
    }
    setDurationError(null);
    set({ durationText: writeBlockDuration(minutes) });
    return minutes;
  };

  const save = async () => {
    const minutes = checkDuration();
    if (minutes === null) return;
    const block: BlockRequest = {
      kind: fields.kind,
      label: fields.label.trim(),
      durationMinutes: minutes,
      iconId: fields.iconId,
      color: fields.color,
    };
    setSaving(true);
    try {
      if (mode === "preset" && editingPreset && props.onUpdatePreset) {
        await props.onUpdatePreset({ id: editingPreset, ...presetFieldsOf(block) });
      } else {
        await props.onSave(block, initial?.eventId ?? null);
        if (mode === "add" && keepAsPreset && props.onSavePreset) await props.onSavePreset(block).catch(() => null);
      }
      props.onOpenChange(false);
    } catch {
      // The failed operation showed its own toast; the dialog keeps what was typed.
    } finally {
      setSaving(false);
    }
  };

  const kindPreset = eventKindPreset(fields.kind);
  const swatch = eventScreenColor(fields.color) ?? DEFAULT_BLOCK_COLOR;
  const ready = fields.label.trim() !== "" && durationError === null && !saving;

  return (
    <Modal open={open} onOpenChange={props.onOpenChange}>
      <Modal.Content
        size="sm"
        title={texts.title}
        description={texts.description}
        footer={
          <>
            <Button variant="secondary" onClick={mode === "preset" ? backToAdd : () => props.onOpenChange(false)}>
              {mode === "preset" ? "Back to add block" : "Cancel"}
            </Button>
            <Button disabled={!ready} onClick={() => void save()}>
              {saving && <Icon name="loader-circle" size="sm" className="animate-spin" />}
              {texts.primary}
            </Button>
          </>
        }
      >
        <div className="flex flex-col gap-3">
          {mode === "add" && canUpdatePresets && userPresets.length > 0 && (
            <div className="flex flex-col gap-1.5">
              <span className="text-xs text-muted-foreground">Your presets · tap to edit</span>
              <div className="flex flex-wrap gap-1.5">
                {userPresets.map((preset) => (
                  <button
                    key={preset.id}
                    type="button"
                    aria-label={`Edit preset ${preset.label}`}
                    className="inline-flex items-center gap-1 rounded-full border border-border px-2 py-0.5 text-xs hover:bg-muted"
                    onClick={() => editPreset(preset)}
                  >
                    <span style={{ color: eventScreenColor(preset.color) }}>
                      <Icon name={preset.icon_id || DEFAULT_BLOCK_ICON} size="xs" />
                    </span>
                    <span className="max-w-[120px] truncate">{preset.label}</span>
                  </button>
                ))}
              </div>
            </div>
          )}
          <SelectField
            id="block-kind"
            label="Block type"
            value={fields.kind}
            onChange={(event) => setFields((current) => withBlockKind(current, event.target.value, mode === "block"))}
          >
            {EVENT_KIND_PICKER_ORDER.map((kind) => (
              <option key={kind} value={kind}>
                {eventKindLabel(kind)}
              </option>
            ))}
          </SelectField>
          <Input
            label="Label"
            autoFocus={mode !== "block"}
            placeholder={kindPreset?.label ?? "Block label"}
            value={fields.label}
            onChange={(event) => set({ label: event.target.value })}
          />
          <Input
            label={'Duration  (e.g. "30", "2h", "1h30")'}
            placeholder="30"
            reserveHelper
            state={durationError ? "error" : "default"}
            helperText={durationError ?? undefined}
            value={fields.durationText}
            onChange={(event) => set({ durationText: event.target.value })}
            onBlur={() => void checkDuration()}
          />
          <div className="flex items-center gap-2">
            <BlockIconPickerButton value={fields.iconId} onChange={(iconId) => set({ iconId })} />
            <button
              ref={colorButton}
              type="button"
              aria-label="Choose block color"
              className="inline-flex h-8 items-center gap-2 rounded-md border border-border px-2 text-sm hover:bg-muted"
              onClick={() => setColorAnchor(colorButton.current?.getBoundingClientRect() ?? null)}
            >
              <span className="h-4 w-4 rounded-full border border-border" style={{ background: swatch }} />
              Color
            </button>
            <CustomColorPicker
              open={colorAnchor !== null}
              anchorRect={colorAnchor}
              initialHex={eventExportColor(fields.color)}
              onChange={(color) => set({ color })}
              onOpenChange={(next) => {
                if (!next) setColorAnchor(null);
              }}
            />
          </div>
          {mode === "add" && canSavePresets && (
            <label className="flex items-center gap-2 text-sm">
              <Checkbox checked={keepAsPreset} onCheckedChange={(checked) => setKeepAsPreset(checked === true)} />
              Save as reusable preset
            </label>
          )}
        </div>
      </Modal.Content>
    </Modal>
  );
}
