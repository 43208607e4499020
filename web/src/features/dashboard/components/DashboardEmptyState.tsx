// The full-page empty state of the starred and archived views.
import { Icon } from "@/components/icons/Icon";
import type { FullPageEmpty } from "../model/dashboardView";

const TEXTS = {
  starred: { icon: "star", title: "No starred projects yet", text: "Starred projects will show up here." },
  archived: { icon: "archive", title: "There are no archived items", text: "Archived projects and documents will show up here." },
} as const;

export function DashboardEmptyState({ kind, mobile }: { kind: Exclude<FullPageEmpty, null>; mobile: boolean }) {
  const { icon, title, text } = TEXTS[kind];
  return (
    <div
      style={{
        display: "flex",
        flexDirection: "column",
        alignItems: "center",
        justifyContent: "center",
        gap: 8,
        minHeight: mobile ? 320 : "calc(100vh - 128px)",
        color: "var(--text-sec)",
      }}
    >
      <Icon name={icon} size="xl" />
      <p style={{ margin: 0, color: "var(--text-pri)", fontWeight: 600 }}>{title}</p>
      <p style={{ margin: 0 }}>{text}</p>
    </div>
  );
}
