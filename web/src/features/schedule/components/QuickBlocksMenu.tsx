// "Quick blocks": the standard blocks, created on the day at once with their default length.
import { Icon } from "@/components/icons/Icon";
import {
  DropdownMenu,
  DropdownMenuContent,
  DropdownMenuItem,
  DropdownMenuLabel,
  DropdownMenuTrigger,
} from "@/components/primitives/DropdownMenu";

import { writeBlockDuration } from "../model/blockDuration";
import { SCHEDULE_EVENT_KINDS } from "../model/eventKinds";

export interface BlockRequest {
  kind: string;
  label: string;
  durationMinutes: number;
  iconId: string;
  color: string;
}

export function QuickBlocksMenu({ onPick }: { onPick(block: BlockRequest): void }) {
  return (
    <DropdownMenu>
      <DropdownMenuTrigger asChild>
        <button
          type="button"
          className="flex flex-1 items-center justify-center gap-2 rounded-md border border-dashed border-border py-2 text-sm text-muted-foreground hover:bg-muted"
        >
          <Icon name="sparkles" size="sm" /> Quick blocks
        </button>
      </DropdownMenuTrigger>
      <DropdownMenuContent align="end" style={{ minWidth: 240 }}>
        <DropdownMenuLabel>Quick blocks</DropdownMenuLabel>
        {SCHEDULE_EVENT_KINDS.map((preset) => (
          <DropdownMenuItem
            key={preset.kind}
            onSelect={() =>
              onPick({
                kind: preset.kind,
                label: preset.label,
                durationMinutes: preset.defaultMinutes,
                iconId: preset.icon,
                color: preset.color,
              })
            }
          >
            <Icon name={preset.icon} size="sm" />
            <span className="flex-1">{preset.label}</span>
            <span className="text-xs text-muted-foreground">
              {preset.defaultMinutes > 0 ? writeBlockDuration(preset.defaultMinutes) : "—"}
            </span>
          </DropdownMenuItem>
        ))}
      </DropdownMenuContent>
    </DropdownMenu>
  );
}
