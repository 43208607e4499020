// The QR code of a feed's full link, drawn in the theme's ink: dark modules on white in the light
// themes, light modules on near-black in the dark one.
import { useEffect, useState } from "react";
import QRCode from "qrcode";

const SIZE_PX = 280;
const LIGHT_THEME = { dark: "#1a1918", light: "#ffffff" };
const DARK_THEME = { dark: "#f5f4f0", light: "#1a1918" };

export function FeedQrCode({ link, darkTheme }: { link: string; darkTheme: boolean }) {
  const [image, setImage] = useState<string | null>(null);
  useEffect(() => {
    let current = true;
    QRCode.toDataURL(link, { width: SIZE_PX, margin: 2, color: darkTheme ? DARK_THEME : LIGHT_THEME })
      .then((url) => current && setImage(url))
      .catch((error: unknown) => console.error("[LiveFeedControls] the QR code could not be drawn", error));
    return () => {
      current = false;
    };
  }, [link, darkTheme]);
  return (
    <div className="flex items-center justify-center" style={{ width: SIZE_PX, height: SIZE_PX }}>
      {image ? <img src={image} width={SIZE_PX} height={SIZE_PX} alt="Scan to join live feed" /> : null}
    </div>
  );
}
