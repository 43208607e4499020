// The phone header's help entry: it opens the help assistant, and Markly's bubble (thinking, a
// fresh answer or a help offer) hangs below it, as it sits beside the sidebar's entry elsewhere.
import { useRef } from "react";

import { GlassIconButton } from "@/components/frame/GlassIconButton";
import { Icon } from "@/components/icons/Icon";
import { AssistantBubble } from "@/features/collaboration/assistant/components/AssistantBubble";
import { useMarkly } from "@/features/collaboration/assistant/components/MarklyProvider";

export function MobileHelpEntry() {
  const { openPanel } = useMarkly();
  const anchor = useRef<HTMLSpanElement>(null);
  return (
    <>
      <span ref={anchor} className="inline-flex">
        <GlassIconButton label="Get help" onClick={openPanel}>
          <Icon name="support" />
        </GlassIconButton>
      </span>
      <AssistantBubble anchorRef={anchor} placement="below" />
    </>
  );
}
