// The read-more button of an announcement: on or off, its destination and the short link it
// will be counted through.
import { Input } from "@/components/primitives/Input";
import { InfoPopover } from "@/components/primitives/Popover";
import { Switch } from "@/components/primitives/Switch";
import { DESTINATION_PLACEHOLDER } from "../../shortLinks/components/ShortLinkForm";
import { isWebAddress, shortUrl } from "../../shortLinks/model/shortLinks";
import type { AnnouncementDraft } from "../model/announcementDraft";

export interface ReadMoreFieldProps {
  draft: AnnouncementDraft;
  onChange: (change: Partial<AnnouncementDraft>) => void;
}

export function ReadMoreField({ draft, onChange }: ReadMoreFieldProps) {
  const url = draft.readMoreUrl.trim();
  const unusable = draft.readMoreEnabled && url !== "" && !isWebAddress(url);
  return (
    <div className="flex flex-col gap-2">
      <div className="flex items-center gap-2">
        <span className="text-sm font-medium">Read more button</span>
        <InfoPopover label="About the Read more button">
          A full width button on the card. Clicks are counted on the short link, not here.
        </InfoPopover>
      </div>
      <label className="flex items-center gap-2 text-sm">
        <Switch checked={draft.readMoreEnabled} onCheckedChange={(checked) => onChange({ readMoreEnabled: checked })} />
        Enable Read more button
      </label>
      {draft.readMoreEnabled ? (
        <>
          <Input
            label="Destination URL"
            type="url"
            placeholder={DESTINATION_PLACEHOLDER}
            state={unusable ? "error" : "default"}
            helperText={unusable ? "Use a web address starting with http:// or https://" : undefined}
            value={draft.readMoreUrl}
            onChange={(event) => onChange({ readMoreUrl: event.target.value })}
          />
          {url !== "" && !unusable ? (
            <p className="text-sm" style={{ color: "var(--text-sec)" }}>
              {draft.readMoreShortLinkId ? (
                // An existing link keeps its own slug; only its destination and label follow.
                "Counted through this announcement's existing short link"
              ) : (
                <>
                  Shortens to <span className="font-mono">{shortUrl(draft.readMoreSlug)}</span> on save
                </>
              )}
            </p>
          ) : null}
        </>
      ) : null}
    </div>
  );
}
