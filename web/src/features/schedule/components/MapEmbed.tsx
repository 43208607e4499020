// A small map of a location, framed from the map host the deployment names.
import { Icon } from "@/components/icons/Icon";
import { serviceSettings } from "@/lib/deployment/serviceSettings";
import { cn } from "@/lib/util/cn";

export interface MapEmbedProps {
  lat: number | null | undefined;
  lon: number | null | undefined;
  address?: string | null;
  className?: string;
  embedUrl?: string;
}

export function MapEmbed({ lat, lon, address, className, embedUrl = serviceSettings.mapEmbedUrl }: MapEmbedProps) {
  if (!lat || !lon || !embedUrl) {
    return (
      <div
        className={cn(
          "flex min-h-[200px] flex-col items-center justify-center gap-1 rounded-md bg-[var(--bg-hover)] p-4 text-sm text-[var(--text-sec)]",
          className,
        )}
      >
        <Icon name="map-pin" />
        <span>{address || "No location set"}</span>
        {lat && lon ? <span className="text-xs text-[var(--text-ter)]">Map previews are not configured</span> : null}
      </div>
    );
  }
  const src = `${embedUrl}?${new URLSearchParams({ q: `${lat},${lon}`, z: "15", output: "embed" })}`;
  return (
    <iframe
      title="Location map"
      src={src}
      loading="lazy"
      referrerPolicy="no-referrer"
      allowFullScreen
      className={cn("h-full min-h-[200px] w-full rounded-md border border-[var(--border)]", className)}
    />
  );
}
