// The masthead's six parts as switches: a pressed one is shown on the sheet.
import { Icon } from "@/components/icons/Icon";
import { cn } from "@/lib/util/cn";

import { headerSections } from "../../model/blockLibrary";
import type { BlockConfig, HeaderSection } from "../../model/layout";

const TOGGLES: readonly { key: HeaderSection; label: string; icon: string }[] = [
  { key: "company", label: "Company", icon: "building-2" },
  { key: "staff", label: "Key Staff", icon: "users" },
  { key: "dayDate", label: "Day & Date", icon: "calendar" },
  { key: "weather", label: "Weather", icon: "cloud-sun" },
  { key: "callTimes", label: "Call Times", icon: "clock" },
  { key: "notes", label: "Notes", icon: "message-square" },
];

export function HeaderToggles({ config, onToggle }: { config: BlockConfig; onToggle: (key: HeaderSection) => void }) {
  const sections = headerSections(config);
  return (
    <div className="grid grid-cols-2 gap-2">
      {TOGGLES.map(({ key, label, icon }) => {
        const shown = sections[key];
        return (
          <button
            key={key}
            type="button"
            aria-pressed={shown}
            title={`${shown ? "Hide" : "Show"} ${label}`}
            onClick={() => onToggle(key)}
            className={cn(
              "flex items-center gap-2 rounded-md border px-2 py-1.5 text-xs",
              shown ? "border-[var(--accent)] bg-[var(--bg-hover)] text-[var(--text-pri)]" : "text-[var(--text-ter)]",
            )}
          >
            <Icon name={icon} size="sm" />
            {label}
          </button>
        );
      })}
    </div>
  );
}
