// Copies a link: a check for a moment and "Link copied" on success, "Failed to copy link" on
// failure.
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { copyText } from "@/lib/util/clipboard";
import { toast } from "@/lib/toast/toastStore";

const COPIED_ICON_MS = 1_600;
const COPIED_TOAST_MS = 1_500;

export function LinkCopyButton({ url, disabled }: { url: string; disabled?: boolean }) {
  const [copied, setCopied] = useState(false);
  const copy = async () => {
    if (await copyText(url)) {
      setCopied(true);
      window.setTimeout(() => setCopied(false), COPIED_ICON_MS);
      toast({ title: "Link copied", duration: COPIED_TOAST_MS });
    } else {
      toast({ title: "Failed to copy link", variant: "destructive" });
    }
  };
  return (
    <Button size="icon-circle" variant="ghost" aria-label="Copy link" title="Copy link" disabled={disabled} onClick={() => void copy()}>
      <Icon name={copied ? "check" : "copy"} size="sm" />
    </Button>
  );
}
