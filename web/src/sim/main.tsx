// Start-up of the table simulator's page: English whatever language the application speaks
// (the page imitates an English client's table), then the page. It calls no command, hears no
// event and keeps nothing.
import { createRoot } from 'react-dom/client';
import '../styles.css';
import { startEnglishTranslations } from '../i18n';
import { SimApp } from './SimApp';

function show() {
  createRoot(document.getElementById('root')!).render(<SimApp />);
}

startEnglishTranslations().then(show, show);
