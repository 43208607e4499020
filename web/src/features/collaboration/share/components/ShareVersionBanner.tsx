// The strip that tells a public share page's reader that a newer version is waiting.
import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";

export function ShareVersionBanner({ onRefresh }: { onRefresh: () => void }) {
  return (
    <div
      role="status"
      className="flex items-center justify-center"
      style={{
        position: "fixed",
        top: 0,
        left: 0,
        right: 0,
        zIndex: 50,
        gap: 12,
        padding: "8px 16px",
        fontSize: 13,
        background: "var(--bg-elevated, var(--bg-body))",
        borderBottom: "1px solid var(--border-sub)",
        color: "var(--text-pri)",
      }}
    >
      <span>A newer version of this page is available.</span>
      <Button size="sm" variant="secondary" leadingIcon={<Icon name="refresh-cw" size="sm" />} onClick={onRefresh}>
        Refresh
      </Button>
    </div>
  );
}
