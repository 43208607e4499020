// The eye button that shows or hides a password field's text.
import Eye from "lucide-react/icons/eye";
import EyeOff from "lucide-react/icons/eye-off";

import { onb } from "../model/onboardingTheme";

export function PasswordToggle({ visible, onToggle }: { visible: boolean; onToggle: () => void }) {
  const Glyph = visible ? EyeOff : Eye;
  return (
    <button
      type="button"
      aria-label={visible ? "Hide password" : "Show password"}
      onClick={onToggle}
      style={{ display: "flex", padding: 0, border: "none", background: "transparent", color: onb("muted"), cursor: "pointer" }}
    >
      <Glyph size={16} aria-hidden />
    </button>
  );
}
