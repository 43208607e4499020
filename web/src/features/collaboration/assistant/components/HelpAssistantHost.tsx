// Where the help assistant lives on the page: its panel, opened from the sidebar's help row, and
// the support ticket it hands over to.
import { useState } from "react";

import { HelpAssistantPanel } from "./HelpAssistantPanel";
import { useMarkly } from "./MarklyProvider";
import { SupportTicketDialog } from "./SupportTicketDialog";

export function HelpAssistantHost({ sidebarCollapsed }: { sidebarCollapsed?: boolean }) {
  const { panelOpen, closePanel } = useMarkly();
  const [ticket, setTicket] = useState<{ draft: string } | null>(null);
  return (
    <>
      <HelpAssistantPanel
        open={panelOpen}
        onClose={closePanel}
        sidebarCollapsed={sidebarCollapsed}
        onContactSupport={(draft) => {
          closePanel();
          setTicket({ draft: draft ?? "" });
        }}
      />
      <SupportTicketDialog open={ticket !== null} onClose={() => setTicket(null)} initialMessage={ticket?.draft ?? ""} />
    </>
  );
}
