// A picture kept in the assets bucket, shown from a signed address that is renewed while shown;
// an address that fails to load is signed afresh once before the picture counts as missing.
import { useEffect, useRef, useState, type CSSProperties } from "react";

import { ASSETS_BUCKET } from "@/lib/storage/limits";
import { getSignedStorageUrl, onSignedUrlChange, refreshSignedUrl } from "@/lib/storage/signedUrlCache";

export function StoredPicture({ path, alt, style }: { path: string; alt: string; style: CSSProperties }) {
  const [url, setUrl] = useState<string | null>(null);
  const [error, setError] = useState<string | null>(null);
  const retried = useRef(false);

  useEffect(() => {
    let live = true;
    const stop = onSignedUrlChange(ASSETS_BUCKET, path, (fresh) => live && setUrl(fresh));
    void getSignedStorageUrl(ASSETS_BUCKET, path).then((signed) => {
      if (!live) return;
      if (signed) setUrl(signed);
      else setError("Could not load image");
    });
    return () => {
      live = false;
      stop();
    };
  }, [path]);

  const onError = () => {
    if (retried.current) {
      setError("Could not load image");
      return;
    }
    retried.current = true;
    void refreshSignedUrl(ASSETS_BUCKET, path).then((fresh) => (fresh ? setUrl(fresh) : setError("Could not load image")));
  };

  if (error) return <div className="rounded border border-dashed border-[var(--danger)] p-3 text-sm text-[var(--danger)]">{error}</div>;
  if (!url) return <div className="min-h-[120px] w-full animate-pulse rounded bg-[var(--bg-hover)]" aria-busy="true" />;
  return <img src={url} alt={alt} onError={onError} style={style} className="block" draggable={false} />;
}
