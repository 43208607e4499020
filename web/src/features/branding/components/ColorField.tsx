// A brand colour: a swatch that opens the system colour picker and a text field, both editing
// one value; a value that is not "#RRGGBB" is marked and cannot be saved.
import { useId } from "react";

import { Input } from "@/components/primitives/Input";
import { colorError, isHexColor } from "../model/brandColor";

const EMPTY_SWATCH = "#e5e5e5";
const PICKER_START = "#000000";

export interface ColorFieldProps {
  label: string;
  value: string;
  onChange: (value: string) => void;
  optional?: boolean;
}

export function ColorField({ label, value, onChange, optional = false }: ColorFieldProps) {
  const labelId = useId();
  const error = colorError(value, optional);
  const valid = isHexColor(value);
  return (
    <div role="group" aria-labelledby={labelId} style={{ display: "flex", flexDirection: "column", gap: 6 }}>
      <span id={labelId} style={{ fontSize: 12, fontWeight: 500, color: "var(--text-sec)" }}>
        {label}
      </span>
      <div style={{ display: "flex", gap: 8, alignItems: "flex-start" }}>
        <label
          style={{
            position: "relative",
            width: 32,
            height: 32,
            flexShrink: 0,
            borderRadius: "var(--radius-md)",
            border: "1px solid var(--border)",
            background: valid ? value : EMPTY_SWATCH,
            cursor: "pointer",
            overflow: "hidden",
          }}
        >
          <input
            type="color"
            aria-label={`${label} picker`}
            value={valid ? value.toLowerCase() : PICKER_START}
            onChange={(event) => onChange(event.target.value)}
            style={{ position: "absolute", inset: 0, opacity: 0, width: "100%", height: "100%", cursor: "pointer" }}
          />
        </label>
        <Input
          aria-label={label}
          value={value}
          maxLength={7}
          placeholder={optional ? "Optional" : undefined}
          state={error ? "error" : "default"}
          helperText={error ?? undefined}
          onChange={(event) => onChange(event.target.value.trim())}
          containerStyle={{ flex: 1 }}
        />
      </div>
    </div>
  );
}
