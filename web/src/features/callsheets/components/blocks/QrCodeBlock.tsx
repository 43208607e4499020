// A QR code of an address, with a label to say what it leads to.
import { useEffect, useState } from "react";

import { BlockSection } from "../document/BlockSection";
import { withConfigKey, type BlockProps } from "../document/blockProps";
import { InlineTextField } from "../document/InlineTextField";
import { useRenderMode } from "../document/renderMode";
import { SectionHeader } from "../document/SectionHeader";
import { qrImageOf, useReadyQrImage } from "./qrImage";

function useQrImage(url: string): string | null {
  const ready = useReadyQrImage(url);
  const [made, setMade] = useState<{ url: string; image: string } | null>(null);
  useEffect(() => {
    if (!url || ready) return;
    let current = true;
    qrImageOf(url).then(
      (image) => current && setMade({ url, image }),
      () => current && setMade(null),
    );
    return () => {
      current = false;
    };
  }, [url, ready]);
  return ready ?? (made?.url === url ? made.image : null);
}

export function QrCodeBlock({ block, onConfigChange }: BlockProps) {
  const mode = useRenderMode();
  const editable = mode === "editor" && !!onConfigChange;
  const url = typeof block.config.url === "string" ? block.config.url.trim() : "";
  const label = typeof block.config.label === "string" ? block.config.label : "";
  const image = useQrImage(url);
  const set = (key: string) => (value: string) => onConfigChange?.(withConfigKey(block, key, value));
  return (
    <BlockSection header={<SectionHeader icon="QrCode" title="QR Code" />}>
      <div className="cs-qr">
        {image ? (
          <img className="cs-qr-image" src={image} alt={label || url} />
        ) : (
          <div className="cs-qr-placeholder">{url ? "Generating…" : "Set a URL below"}</div>
        )}
        {editable ? (
          <>
            <InlineTextField editable value={url} placeholder="https://example.com/call-sheet" label="QR code URL" onCommit={set("url")} />
            <InlineTextField editable value={label} placeholder="Scan for details" label="QR code label" onCommit={set("label")} />
          </>
        ) : label || url ? (
          <div className="cs-qr-label">{label || "Scan for details"}</div>
        ) : null}
      </div>
    </BlockSection>
  );
}
