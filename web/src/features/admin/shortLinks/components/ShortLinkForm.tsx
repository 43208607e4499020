// The form of a new short link or of the one being edited.
import { useState } from "react";

import { Button } from "@/components/primitives/Button";
import { Input } from "@/components/primitives/Input";
import { SectionLabel } from "@/components/primitives/SectionLabel";
import { SHORT_LINK_HOST } from "@/lib/deployment/buildSettings";
import { AdminCard } from "../../components/AdminCard";
import { cleanSlug, isValidShortLink, randomSlug, shortUrl, type ShortLinkFields, type ShortLinkRow } from "../model/shortLinks";

export const DESTINATION_PLACEHOLDER = "https://reelmark.app/blog/new-callsheets";

export interface ShortLinkFormProps {
  initial: ShortLinkRow | null;
  pending: boolean;
  onSubmit: (fields: ShortLinkFields) => void;
  onCancel: () => void;
}

export function ShortLinkForm({ initial, pending, onSubmit, onCancel }: ShortLinkFormProps) {
  const [slug, setSlug] = useState(() => initial?.slug ?? randomSlug());
  const [target, setTarget] = useState(initial?.target_url ?? "");
  const [label, setLabel] = useState(initial?.label ?? "");
  const fields = { slug: slug.trim(), target_url: target.trim(), label: label.trim() };
  const valid = isValidShortLink(fields);
  return (
    <AdminCard className="flex flex-col gap-4">
      <SectionLabel>{initial ? "Edit link" : "New short link"}</SectionLabel>
      <form
        className="flex flex-col gap-4"
        onSubmit={(event) => {
          event.preventDefault();
          if (valid && !pending) onSubmit(fields);
        }}
      >
        <div className="grid gap-4 md:grid-cols-2">
          <Input
            label="Slug"
            placeholder="my-link"
            helperText={`${SHORT_LINK_HOST}/`}
            value={slug}
            onChange={(event) => setSlug(cleanSlug(event.target.value))}
          />
          <Input
            label="Destination URL"
            type="url"
            placeholder={DESTINATION_PLACEHOLDER}
            value={target}
            onChange={(event) => setTarget(event.target.value)}
          />
        </div>
        <Input
          label="Label (optional)"
          placeholder="e.g. March blog post"
          containerStyle={{ maxWidth: 520 }}
          value={label}
          onChange={(event) => setLabel(event.target.value)}
        />
        <div className="flex flex-wrap items-center gap-2">
          <Button type="submit" disabled={!valid} loading={pending}>
            {initial ? "Save changes" : "Create link"}
          </Button>
          <Button type="button" variant="ghost" onClick={onCancel}>
            Cancel
          </Button>
        </div>
        {slug.trim() ? (
          <p className="text-sm" style={{ color: "var(--text-sec)" }}>
            Preview: <span className="font-mono">{shortUrl(slug.trim())}</span>
          </p>
        ) : null}
      </form>
    </AdminCard>
  );
}
