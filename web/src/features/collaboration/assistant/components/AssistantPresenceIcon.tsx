// What a help entry shows in place of its own icon while Markly is not idle: Markly's mark in the
// assistant's accent, tilting and bobbing while it thinks.
import { Icon } from "@/components/icons/Icon";
import { useThemePreference } from "@/lib/appearance/ThemePreference";
import type { BubblePresence } from "./MarklyProvider";

/** The assistant's accent: the info colour in the warm variant, else the kodak colour. */
export function useAssistantAccent(): string {
  return useThemePreference().variant === "warm" ? "var(--info)" : "var(--color-kodak-9, #BE6F47)";
}

export function AssistantPresenceIcon({ presence, size = "lg" }: { presence: Exclude<BubblePresence, "idle">; size?: "md" | "lg" }) {
  const accent = useAssistantAccent();
  return (
    <span
      data-assistant-presence={presence}
      className="inline-flex"
      style={{ color: accent, animation: presence === "thinking" ? "rk-markly-think 1.8s ease-in-out infinite" : undefined }}
    >
      <Icon name="help" size={size} />
    </span>
  );
}
