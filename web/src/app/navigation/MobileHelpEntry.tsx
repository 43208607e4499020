// The phone header's help entry: it opens the help assistant, shows Markly's state while it is not
// idle, and Markly's bubble (thinking, a fresh answer or a help offer) hangs below it, as it sits
// beside the sidebar's entry elsewhere.
import { useRef } from "react";

import { GlassIconButton } from "@/components/frame/GlassIconButton";
import { Icon } from "@/components/icons/Icon";
import { AssistantBubble } from "@/features/collaboration/assistant/components/AssistantBubble";
import { AssistantPresenceIcon } from "@/features/collaboration/assistant/components/AssistantPresenceIcon";
import { useMarkly } from "@/features/collaboration/assistant/components/MarklyProvider";

export function MobileHelpEntry() {
  const { openPanel, presence } = useMarkly();
  const anchor = useRef<HTMLSpanElement>(null);
  return (
    <>
      <span ref={anchor} className="inline-flex">
        <GlassIconButton label="Get help" onClick={openPanel}>
          {presence === "idle" ? <Icon name="support" /> : <AssistantPresenceIcon presence={presence} size="md" />}
        </GlassIconButton>
      </span>
      <AssistantBubble anchorRef={anchor} placement="below" />
    </>
  );
}
