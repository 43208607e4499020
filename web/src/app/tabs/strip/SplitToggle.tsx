// The strip's split-view button for the active project.
import { Icon } from "@/components/icons/Icon";
import { LabeledTooltip } from "@/components/primitives/Tooltip";
import { usePlatform } from "../../providers/platform";
import { useDesktopTabs } from "../DesktopTabsProvider";
import { splitShortcutLabel } from "./splitShortcutLabel";
import { CONTROL_HEIGHT } from "./tabLook";

const PRIMARY = "hsl(var(--primary))";

export function SplitToggle({ projectId }: { projectId: string }) {
  const tabs = useDesktopTabs();
  const platform = usePlatform();
  const open = tabs.activeSplit !== null;
  const label = open ? "Exit split view" : "Split view";
  return (
    <LabeledTooltip label={`${label} (${splitShortcutLabel(platform)})`} delayDuration={150}>
      <button
        type="button"
        data-testid="desktop-split-toggle"
        data-active={open ? "1" : "0"}
        aria-label={label}
        aria-pressed={open}
        onClick={() => tabs.toggleSplit(projectId)}
        style={{
          width: 32,
          height: CONTROL_HEIGHT,
          flexShrink: 0,
          borderRadius: "var(--radius-md)",
          display: "inline-flex",
          alignItems: "center",
          justifyContent: "center",
          background: open ? `color-mix(in srgb, ${PRIMARY} 18%, var(--bg-secondary-btn))` : "var(--bg-secondary-btn)",
          border: `1px solid ${open ? `color-mix(in srgb, ${PRIMARY} 45%, var(--border-secondary-btn))` : "var(--border-secondary-btn)"}`,
          color: open ? "var(--text-pri)" : "var(--text-sec)",
          boxShadow: "var(--shadow-secondary-btn)",
        }}
      >
        <Icon name="columns-2" size="md" />
      </button>
    </LabeledTooltip>
  );
}
