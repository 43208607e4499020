// A web page or video in the document: as a link, as a preview card, or framed in full for the
// sites we know how to embed.
import { createReactBlockSpec } from "@blocknote/react";
import { useState, type KeyboardEvent } from "react";

import { embedProviderFor, faviconUrl, parseEmbedUrl } from "../../model/embedProviders";
import { takeFreshBlock } from "./freshBlocks";

const MODES = ["link", "preview", "full"] as const;
type Mode = (typeof MODES)[number];
const nextMode = (mode: Mode): Mode => MODES[(MODES.indexOf(mode) + 1) % MODES.length]!;
const LINK = { target: "_blank", rel: "noreferrer noopener" } as const;

export const createEmbedBlock = createReactBlockSpec(
  {
    type: "embed",
    propSchema: {
      url: { default: "" },
      displayMode: { default: "preview", values: MODES },
      title: { default: "" },
      description: { default: "" },
    },
    content: "none",
  },
  {
    render: function EmbedView({ block, editor }) {
      const editable = editor.isEditable;
      const [editing, setEditing] = useState(() => takeFreshBlock(block.id) && editable && block.props.url === "");
      const [draft, setDraft] = useState(block.props.url);
      const url = parseEmbedUrl(block.props.url);
      const provider = embedProviderFor(url);
      const mode = block.props.displayMode as Mode;

      const commit = () => {
        const text = draft.trim();
        if (!text) {
          setEditing(false);
          return;
        }
        const parsed = parseEmbedUrl(text);
        if (!parsed) return;
        editor.updateBlock(block, { props: { url: parsed.toString(), displayMode: embedProviderFor(parsed) ? "full" : "preview" } });
        setEditing(false);
      };
      const onKeyDown = (event: KeyboardEvent) => {
        event.stopPropagation();
        if (event.key === "Enter") {
          event.preventDefault();
          commit();
        } else if (event.key === "Escape") {
          setDraft(block.props.url);
          setEditing(false);
        }
      };
      const advance = (label: string) =>
        editable && (
          <button
            type="button"
            className="rounded border border-[var(--border)] px-2 py-0.5 text-xs"
            onClick={() => editor.updateBlock(block, { props: { displayMode: nextMode(mode) } })}
          >
            {label}
          </button>
        );

      if (editing) {
        return (
          <input
            className="w-full rounded border border-[var(--border)] bg-transparent px-2 py-1.5 text-sm"
            contentEditable={false}
            autoFocus
            aria-label="Embed URL"
            placeholder="Paste a URL (YouTube, Vimeo, Loom, Figma, Frame.io, Google Maps, …)"
            value={draft}
            onChange={(event) => setDraft(event.target.value)}
            onKeyDown={onKeyDown}
            onBlur={commit}
          />
        );
      }
      if (!url) {
        return (
          <button
            type="button"
            contentEditable={false}
            className="text-[var(--text-sec)]"
            disabled={!editable}
            onClick={() => setEditing(true)}
          >
            {editable ? " Add a URL" : " No URL"}
          </button>
        );
      }
      const favicon = <img src={faviconUrl(url.hostname)} alt="" width={16} height={16} referrerPolicy="no-referrer" />;
      if (mode === "link") {
        return (
          <div className="flex items-center gap-2" contentEditable={false}>
            {favicon}
            <a href={url.toString()} {...LINK}>
              {block.props.title || url.toString()}
            </a>
            {advance("Change display mode")}
          </div>
        );
      }
      if (mode === "full" && provider) {
        return (
          <figure className="w-full" contentEditable={false} data-testid="embed-frame">
            <div className="relative aspect-video w-full overflow-hidden rounded">
              <iframe
                className="absolute inset-0 h-full w-full"
                src={provider.embedUrl(url)}
                title={block.props.title || provider.label}
                loading="lazy"
                allow="autoplay; fullscreen; picture-in-picture"
                allowFullScreen
                referrerPolicy="no-referrer"
                sandbox="allow-scripts allow-same-origin allow-popups allow-presentation"
              />
            </div>
            <figcaption className="mt-1 flex items-center gap-2 text-xs text-[var(--text-sec)]">
              {`${provider.label} · ${url.hostname}`}
              {advance("Show as link")}
            </figcaption>
          </figure>
        );
      }
      return (
        <div className="flex w-full items-center gap-3 rounded border border-[var(--border)] p-2" contentEditable={false}>
          {favicon}
          <div className="min-w-0 flex-1">
            <a className="block font-medium" href={url.toString()} {...LINK}>
              {block.props.title || url.hostname}
            </a>
            <p className="truncate text-xs text-[var(--text-sec)]">{url.toString()}</p>
          </div>
          {provider && advance("Embed")}
        </div>
      );
    },
  },
);
