import autoprefixer from 'autoprefixer';
import tailwindcss from 'tailwindcss';
import { registeredTailwindProperties } from './scripts/registered-tailwind-properties.mjs';

export default {
  plugins: [tailwindcss(), autoprefixer(), registeredTailwindProperties()],
};
