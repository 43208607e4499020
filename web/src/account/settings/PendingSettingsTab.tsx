// Stands in for a settings tab that is not part of this build yet, named by its title.
import type { FunctionComponent } from "react";

export function pendingSettingsTab(title: string): FunctionComponent {
  function PendingSettingsTab() {
    return (
      <section data-testid="pending-settings-tab" aria-label={title}>
        <h2 style={{ fontSize: 18, fontWeight: 600 }}>{title}</h2>
        <p style={{ color: "var(--text-sec)" }}>This tab is not part of this build yet.</p>
      </section>
    );
  }
  PendingSettingsTab.displayName = `PendingSettingsTab(${title})`;
  return PendingSettingsTab;
}
