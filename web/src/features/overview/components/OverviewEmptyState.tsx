// What an overview without blocks says, by layout and mode.
import { Icon } from "@/components/icons/Icon";

export function emptyOverviewHint(isMobile: boolean, isEditMode: boolean): string {
  if (isMobile) return isEditMode ? "Tap Add widget below to start." : "Tap Customize, then Add widget to build your dashboard.";
  return isEditMode
    ? "Select a preset or add widgets from the dock below."
    : "Customize your dashboard by adding widgets from the dock below.";
}

export function OverviewEmptyState({ isMobile, isEditMode }: { isMobile: boolean; isEditMode: boolean }) {
  return (
    <div className="flex flex-col items-center justify-center gap-3 py-16 text-center">
      <div className="flex items-center justify-center rounded-2xl bg-muted" style={{ width: 64, height: 64 }}>
        <Icon name="layout-grid" size="xl" />
      </div>
      <h2 className="text-base font-semibold">No widgets yet</h2>
      <p className="text-sm text-muted-foreground">{emptyOverviewHint(isMobile, isEditMode)}</p>
    </div>
  );
}
