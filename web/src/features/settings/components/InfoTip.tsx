// A small information icon that explains the setting beside it on hover or focus.
import { Icon } from "@/components/icons/Icon";
import { LabeledTooltip } from "@/components/primitives/Tooltip";

export function InfoTip({ text }: { text: string }) {
  return (
    <LabeledTooltip label={<span style={{ display: "block", maxWidth: 280 }}>{text}</span>}>
      <button
        type="button"
        aria-label={text}
        style={{ display: "inline-flex", border: "none", background: "none", padding: 0, color: "var(--text-ter)", cursor: "help" }}
      >
        <Icon name="info" size="sm" />
      </button>
    </LabeledTooltip>
  );
}
