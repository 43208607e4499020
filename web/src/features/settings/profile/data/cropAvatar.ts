// Draws the chosen square of an image into the 256 px avatar and hands it back as a JPEG.

export interface CropArea {
  x: number;
  y: number;
  width: number;
  height: number;
}

const AVATAR_SIDE = 256;
const JPEG_QUALITY = 0.9;

function loadImage(source: string): Promise<HTMLImageElement> {
  return new Promise((resolve, reject) => {
    const image = new Image();
    // Anonymous access keeps the canvas readable for images served from another origin.
    image.crossOrigin = "anonymous";
    image.onload = () => resolve(image);
    image.onerror = () => reject(new Error("Could not read the chosen image"));
    image.src = source;
  });
}

export async function cropAvatar(source: string, area: CropArea): Promise<Blob> {
  const image = await loadImage(source);
  const canvas = document.createElement("canvas");
  canvas.width = AVATAR_SIDE;
  canvas.height = AVATAR_SIDE;
  const context = canvas.getContext("2d");
  if (!context) throw new Error("Canvas is empty");
  context.drawImage(image, area.x, area.y, area.width, area.height, 0, 0, AVATAR_SIDE, AVATAR_SIDE);
  return new Promise((resolve, reject) => {
    canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error("Canvas is empty"))), "image/jpeg", JPEG_QUALITY);
  });
}
