// Edits a saved preset's name and set-up. Lights already set from it keep what they got.
import { useState, type FormEvent } from "react";

import { Button } from "@/components/primitives/Button";
import { Input, SelectField } from "@/components/primitives/Input";
import { Modal } from "@/components/primitives/Modal";

import { useLightPresets } from "../../data/useLightPresets";
import {
  attachmentOf,
  fixtureOf,
  LIGHT_FIXTURES,
  LIGHT_GOBOS,
  supportLabel,
  type AttachmentKey,
  type FixtureKey,
  type GoboKey,
  type LightSupportKind,
} from "../../model/lightFixtures";
import { offeredAttachments, offeredSupports } from "../../model/lightParts";
import { PRESET_NAME_MAX, presetFieldsFromLight, type LightPreset, type PresetLightProps } from "../../model/lightPresets";
import {
  changeFormAttachment,
  changeFormFixture,
  focusRange,
  minIntensityPercent,
  presetForm,
  readPresetForm,
  type PresetForm,
} from "../../model/presetForm";
import { PresetColourFields } from "./PresetColourFields";
import { KEEP_KEYS_FROM_CANVAS, useHoldPopoverOpen } from "./presetDialogGuards";

const FORM_ID = "dg-light-preset-edit";

export interface LightPresetEditDialogProps {
  preset: LightPreset;
  /** The light the popover edits, which "Take from this light" copies. */
  light: PresetLightProps;
  onClose: () => void;
  onReturnFocus: () => void;
}

export function LightPresetEditDialog({ preset, light, onClose, onReturnFocus }: LightPresetEditDialogProps) {
  useHoldPopoverOpen();
  const { updatePreset } = useLightPresets();
  const [form, setForm] = useState<PresetForm>(() => presetForm(preset.name, preset));
  const [error, setError] = useState<string | null>(null);
  const [saving, setSaving] = useState(false);
  const fixture = fixtureOf(form.fixture);
  const focus = focusRange(form.fixture, form.attachment);
  const set = (change: Partial<PresetForm>) => setForm((current) => ({ ...current, ...change }));

  const save = async (event: FormEvent) => {
    event.preventDefault();
    if (saving) return;
    const read = readPresetForm(form);
    if (!read.ok) {
      setError(read.error);
      return;
    }
    setError(null);
    setSaving(true);
    try {
      await updatePreset({ id: preset.id, name: read.name, fields: read.fields });
      onClose();
    } catch {
      // The toast says why; the form keeps what was typed.
      setSaving(false);
    }
  };

  const footer = (
    <>
      <Button variant="ghost" onClick={() => setForm((current) => presetForm(current.name, presetFieldsFromLight(light)))}>
        Take from this light
      </Button>
      <span style={{ flex: 1 }} />
      <Button variant="secondary" onClick={onClose}>
        Cancel
      </Button>
      <Button type="submit" form={FORM_ID} disabled={saving}>
        Save
      </Button>
    </>
  );

  return (
    <Modal open onOpenChange={(open) => !open && onClose()}>
      <Modal.Content
        size="sm"
        title={`Edit ${preset.name}`}
        description="Saving changes this preset only. Lights already using it keep their settings."
        footer={footer}
        {...KEEP_KEYS_FROM_CANVAS}
        onCloseAutoFocus={(event) => {
          event.preventDefault();
          onReturnFocus();
        }}
      >
        <form id={FORM_ID} onSubmit={save} noValidate style={{ display: "flex", flexDirection: "column", gap: 12 }}>
          <Input
            label="Name"
            autoFocus
            maxLength={PRESET_NAME_MAX}
            value={form.name}
            onChange={(event) => set({ name: event.target.value })}
          />
          <SelectField
            label="Fixture kind"
            value={form.fixture}
            onChange={(event) => setForm((current) => changeFormFixture(current, event.target.value as FixtureKey))}
          >
            {LIGHT_FIXTURES.map((option) => (
              <option key={option.key} value={option.key}>
                {option.label}
              </option>
            ))}
          </SelectField>
          {(fixture.attachments || fixture.supports) && (
            <div style={{ display: "grid", gridTemplateColumns: "1fr 1fr", gap: 12 }}>
              {fixture.attachments && (
                <SelectField
                  label="Attachment"
                  value={form.attachment}
                  onChange={(event) => setForm((current) => changeFormAttachment(current, event.target.value as AttachmentKey))}
                >
                  {offeredAttachments(form.fixture).map((key) => (
                    <option key={key} value={key}>
                      {attachmentOf(key).label}
                    </option>
                  ))}
                </SelectField>
              )}
              {fixture.supports && (
                <SelectField
                  label="Support"
                  value={form.support}
                  onChange={(event) => set({ support: event.target.value as LightSupportKind })}
                >
                  {offeredSupports(form.fixture).map((key) => (
                    <option key={key} value={key}>
                      {supportLabel(key)}
                    </option>
                  ))}
                </SelectField>
              )}
            </div>
          )}
          {form.attachment === "spotlight" && (
            <SelectField label="Gobo" value={form.gobo} onChange={(event) => set({ gobo: event.target.value as GoboKey })}>
              {LIGHT_GOBOS.map((gobo) => (
                <option key={gobo.key} value={gobo.key}>
                  {gobo.label}
                </option>
              ))}
            </SelectField>
          )}
          {focus && (
            <Input
              label="Focus (degrees)"
              type="number"
              inputMode="decimal"
              min={focus.minDeg}
              max={focus.maxDeg}
              step={0.1}
              value={form.angle}
              onChange={(event) => set({ angle: event.target.value })}
            />
          )}
          {fixture.colour && (
            <PresetColourFields form={form} onMode={(mode) => set({ mode })} onText={(key, value) => set({ [key]: value })} />
          )}
          <Input
            label="Intensity (%)"
            type="number"
            inputMode="numeric"
            min={minIntensityPercent(form.fixture)}
            max={100}
            step={1}
            value={form.intensity}
            onChange={(event) => set({ intensity: event.target.value })}
          />
          {error && (
            <p role="alert" style={{ margin: 0, fontSize: 13, color: "var(--text-destructive)" }}>
              {error}
            </p>
          )}
        </form>
      </Modal.Content>
    </Modal>
  );
}
