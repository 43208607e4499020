// The "Remember me" check box: a 16 px box, accent-filled with a dark tick when checked.
import Check from "lucide-react/icons/check";

import { onb } from "../../shell";

export function RememberMeCheckbox({ checked, onChange }: { checked: boolean; onChange: (checked: boolean) => void }) {
  return (
    <label style={{ display: "flex", alignItems: "center", gap: 8, fontSize: 13, color: onb("value"), cursor: "pointer" }}>
      <input
        type="checkbox"
        checked={checked}
        onChange={(event) => onChange(event.target.checked)}
        style={{ position: "absolute", opacity: 0, width: 16, height: 16, margin: 0 }}
      />
      <span
        aria-hidden="true"
        style={{
          display: "flex",
          alignItems: "center",
          justifyContent: "center",
          width: 16,
          height: 16,
          borderRadius: 5,
          boxSizing: "border-box",
          border: checked ? "none" : `1px solid ${onb("border")}`,
          background: checked ? onb("accent") : onb("field"),
          color: "#1A1410",
        }}
      >
        {checked ? <Check size={12} strokeWidth={3} /> : null}
      </span>
      Remember me
    </label>
  );
}
