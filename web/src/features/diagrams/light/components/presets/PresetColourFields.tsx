// The edit form's colour rows for a colour fixture: the mode, then the fields that mode uses.
import { Input } from "@/components/primitives/Input";
import { ViewSwitcher, type ViewSwitcherItem } from "@/components/primitives/ViewSwitcher/ViewSwitcher";

import { MAX_DUV, MIN_DUV } from "../../model/beamColour";
import type { BeamMode } from "../../model/lightKeys";
import { MAX_CCT, MIN_CCT } from "../../model/locus";
import type { PresetForm } from "../../model/presetForm";

const MODES: ViewSwitcherItem<BeamMode>[] = [
  { value: "cct", label: "CCT" },
  { value: "hsic", label: "HSIC" },
  { value: "rgb", label: "RGB" },
];

type ColourText = "cct" | "tint" | "hue" | "saturation" | "hex";

export interface PresetColourFieldsProps {
  form: PresetForm;
  onMode: (mode: BeamMode) => void;
  onText: (key: ColourText, value: string) => void;
}

export function PresetColourFields({ form, onMode, onText }: PresetColourFieldsProps) {
  const number = (key: ColourText, label: string, min: number, max: number, step: number) => (
    <Input
      label={label}
      type="number"
      inputMode="decimal"
      min={min}
      max={max}
      step={step}
      value={form[key]}
      onChange={(event) => onText(key, event.target.value)}
    />
  );
  return (
    <div style={{ display: "flex", flexDirection: "column", gap: 12 }}>
      <div style={{ display: "flex", alignItems: "center", justifyContent: "space-between", gap: 12 }}>
        <span style={{ fontSize: 13, color: "var(--text-sec)" }}>Colour</span>
        <ViewSwitcher aria-label="Colour mode" items={MODES} value={form.mode} onValueChange={onMode} compact />
      </div>
      {form.mode !== "rgb" && number("cct", "Colour temperature (K)", MIN_CCT, MAX_CCT, 1)}
      {form.mode === "hsic" && (
        <>
          {number("tint", "Tint", MIN_DUV, MAX_DUV, 0.001)}
          <div style={{ display: "grid", gridTemplateColumns: "1fr 1fr", gap: 12 }}>
            {number("hue", "Hue (degrees)", 0, 359, 1)}
            {number("saturation", "Saturation (%)", 0, 100, 1)}
          </div>
        </>
      )}
      {form.mode === "rgb" && (
        <Input
          label="Colour (hex)"
          placeholder="#FFBE7A"
          maxLength={7}
          spellCheck={false}
          autoComplete="off"
          value={form.hex}
          onChange={(event) => onText("hex", event.target.value)}
        />
      )}
    </div>
  );
}
