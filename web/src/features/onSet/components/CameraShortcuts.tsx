// The three camera-report shortcuts under the current shot; one runs at a time, the pressed one
// with a spinner.
import { Button } from "@/components/primitives/Button";
import type { CameraShortcut } from "../data/useCameraShortcuts";

const SHORTCUTS: readonly { id: CameraShortcut; label: string }[] = [
  { id: "report", label: "Report" },
  { id: "entry", label: "Shot Entry" },
  { id: "take", label: "Add Take" },
];

export function CameraShortcuts({
  pressed,
  disabled,
  onPress,
}: {
  pressed: CameraShortcut | null;
  disabled: boolean;
  onPress: (shortcut: CameraShortcut) => void;
}) {
  return (
    <div className="mt-3 grid grid-cols-3 gap-2">
      {SHORTCUTS.map((shortcut) => (
        <Button
          key={shortcut.id}
          variant="secondary"
          size="sm"
          loading={pressed === shortcut.id}
          disabled={disabled || pressed !== null}
          onClick={() => onPress(shortcut.id)}
        >
          {shortcut.label}
        </Button>
      ))}
    </div>
  );
}
