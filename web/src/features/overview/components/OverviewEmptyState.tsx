// What an overview without blocks says, by layout and mode. People who cannot customise the
// overview are offered neither Customize nor the dock, so they are only told it is empty.
import { Icon } from "@/components/icons/Icon";

interface EmptyOverviewProps {
  isMobile: boolean;
  isEditMode: boolean;
  canCustomise: boolean;
}

function emptyOverviewHint({ isMobile, isEditMode, canCustomise }: EmptyOverviewProps): string {
  if (!canCustomise) return "Widgets appear here once an editor of this project adds them.";
  if (isMobile) return isEditMode ? "Tap Add widget below to start." : "Tap Customize, then Add widget to build your dashboard.";
  return isEditMode
    ? "Select a preset or add widgets from the dock below."
    : "Customize your dashboard by adding widgets from the dock below.";
}

export function OverviewEmptyState(props: EmptyOverviewProps) {
  return (
    <div className="flex flex-col items-center justify-center gap-3 py-16 text-center">
      <div className="flex items-center justify-center rounded-2xl bg-muted" style={{ width: 64, height: 64 }}>
        <Icon name="layout-grid" size="xl" />
      </div>
      <h2 className="text-base font-semibold">No widgets yet</h2>
      <p className="text-sm text-muted-foreground">{emptyOverviewHint(props)}</p>
    </div>
  );
}
