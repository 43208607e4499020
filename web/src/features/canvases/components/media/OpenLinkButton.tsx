// The round button over an embed that opens the page it came from in the system browser; its
// presses stop at the button so that the card is not moved or selected by them.
import ExternalLink from "lucide-react/icons/external-link";

import { openExternal } from "@/lib/desktop/externalLinks";

import { stopCanvasEvents } from "../cardEvents";

export function OpenLinkButton({ link }: { link: string }) {
  return (
    <button
      type="button"
      aria-label="Open link in a new tab"
      title={link}
      {...stopCanvasEvents}
      onClick={(event) => {
        event.stopPropagation();
        openExternal(link);
      }}
      style={{
        position: "absolute",
        top: 10,
        right: 10,
        width: 34,
        height: 34,
        borderRadius: "50%",
        border: "1px solid #ECE8E433",
        background: "#000000A8",
        color: "#ECE8E4",
        display: "grid",
        placeItems: "center",
        cursor: "pointer",
        zIndex: 2,
      }}
    >
      <ExternalLink size={16} />
    </button>
  );
}
