// An image from storage at the size it is shown: the rendered variant first, and once that fails
// the stored image itself.
import { useState, type ImgHTMLAttributes, type SyntheticEvent } from "react";

import { transformedImageUrl, type ImageTransform } from "@/lib/storage/imageTransform";

export interface StorageImageProps extends Omit<ImgHTMLAttributes<HTMLImageElement>, "src"> {
  src: string | null | undefined;
  render?: ImageTransform;
}

export function StorageImage({ src, render, alt = "", onError, ...image }: StorageImageProps) {
  // The fallback belongs to one source; a new source starts with its rendered variant again.
  const [fellBackFor, setFellBackFor] = useState<string | null>(null);
  if (!src) return null;
  const transformed = transformedImageUrl(src, render);
  const showsTransform = transformed !== src && fellBackFor !== src;
  const handleError = (event: SyntheticEvent<HTMLImageElement>) => {
    if (showsTransform) setFellBackFor(src);
    else onError?.(event);
  };
  return (
    <img
      {...image}
      alt={alt}
      src={showsTransform ? transformed : src}
      data-img-src={showsTransform ? "transform" : "raw"}
      onError={handleError}
    />
  );
}
