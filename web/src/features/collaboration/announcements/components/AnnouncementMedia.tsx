// An announcement's picture, or its WebM clip: muted, inline and looping, and still under reduced
// motion (a playing clip is stopped and rewound, and resumes when motion is allowed again).
import { useEffect, useRef } from "react";

import { useReducedMotion } from "@/lib/appearance/reducedMotion";

const isClip = (src: string) => /\.webm$/i.test(src.split(/[?#]/)[0] ?? "");

export function AnnouncementMedia({ src, className }: { src: string; className?: string }) {
  const reduced = useReducedMotion();
  const video = useRef<HTMLVideoElement>(null);
  useEffect(() => {
    const clip = video.current;
    if (!clip) return;
    if (reduced) {
      clip.pause();
      clip.currentTime = 0;
    } else {
      void clip.play().catch(() => undefined);
    }
  }, [reduced]);
  if (isClip(src)) {
    return (
      <video
        ref={video}
        className={className}
        src={src}
        muted
        playsInline
        loop={!reduced}
        autoPlay={!reduced}
        aria-hidden="true"
        style={{ width: "100%", height: "100%", objectFit: "cover" }}
      />
    );
  }
  return <img className={className} src={src} alt="" style={{ width: "100%", height: "100%", objectFit: "cover" }} />;
}
