// The links tab of a page that has one public link: a button that copies it.
import { toast } from "sonner";
import { useState } from "react";

import { Button } from "@/components/primitives/Button";
import { copyText } from "@/lib/util/clipboard";
import { PanelSectionHeader } from "@/features/collaborators/components/PanelParts";
import { useTransientFlag } from "./useTransientFlag";

export function PublicLinkCopyPanel({ getUrl }: { getUrl: () => Promise<string> }) {
  const [working, setWorking] = useState(false);
  const [copied, markCopied] = useTransientFlag();
  const copy = async () => {
    setWorking(true);
    try {
      if (!(await copyText(await getUrl()))) throw new Error("The clipboard refused the link");
      toast.success("Public link copied to clipboard");
      markCopied();
    } catch {
      toast.error("Failed to copy link");
    } finally {
      setWorking(false);
    }
  };
  return (
    <div className="flex flex-col" style={{ gap: 12 }}>
      <PanelSectionHeader>SHARE LINKS</PanelSectionHeader>
      <Button variant="secondary" loading={working} disabled={working} onClick={() => void copy()}>
        {copied ? "Link copied" : "Copy public link"}
      </Button>
    </div>
  );
}
